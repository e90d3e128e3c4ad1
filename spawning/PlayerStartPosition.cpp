#include "spawning/PlayerStartPosition.h"

#include "player/Player.h"

SKY_REFLECT(PlayerStartPosition) {
    r.Field("point", &PlayerStartPosition::point);
}

void PlayerStartPosition::Start() {
    if (Player* player = Player::Find()) player->InitPosition(point);
}
