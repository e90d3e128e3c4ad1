#include "spawning/PlayerStartPosition.h"

#include "engine/core/FieldCodecs.h"
#include "player/Player.h"

SKY_REFLECT(PlayerStartPosition) {
    SKY_FIELD(point);
    r.Validator([](const PlayerStartPosition& s, std::vector<std::string>& problems) {
        // The point places the main camera itself: at x 0 it sits in the play plane, and
        // planes, ground and units are behind its near plane.
        if (s.point.x == 0)
            problems.push_back("point: x is 0; it places the main camera, so x is the camera's "
                               "distance from the play plane (20 in the campaign)");
    });
}

void PlayerStartPosition::Start() {
    if (Player* player = Player::Find()) player->InitPosition(point);
}
