#include "spawning/PlayerStartPosition.h"

#include "engine/core/FieldCodecs.h"
#include "player/Player.h"

SKY_REFLECT(PlayerStartPosition) {
    SKY_FIELD(point);
}

void PlayerStartPosition::Start() {
    if (Player* player = Player::Find()) player->InitPosition(point);
}
