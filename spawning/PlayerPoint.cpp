/*
 * Moves its own transform to a spot along world z from the player's plane and returns that
 * transform, so a later call can move a place already given out.
 */
#include "spawning/PlayerPoint.h"

#include "engine/core/FieldCodecs.h"
#include "player/Player.h"
#include "world/Landscape.h"

#include <glm/geometric.hpp>

SKY_REFLECT(PlayerPoint) {
    SKY_FIELD(range);
    SKY_FIELD(offset);
}

void PlayerPoint::Start() {
    landscape = Landscape::Find();
    player = Player::Find();
}

engine::Transform* PlayerPoint::GetSpawnLocation() {
    Player* p = player.get();
    Target* plane = p ? p->plane.get() : nullptr;
    if (plane) {
        // With a unit forward, d is 1 along +z and 0 straight up; at 60 degrees from +z it is 0.5,
        // so a range of 200 gives 100 ahead.
        float d = glm::dot(engine::Vec3(0, 0, 1), plane->forward());
        engine::Vec3 at = plane->position() + engine::Vec3(0, 0, 1) * (d * range);
        // The ground height replaces the plane's before the offset is added, so offset.y is then a
        // height above the ground.
        if (const Landscape* ground = landscape.get()) at.y = ground->GetHeight(at);
        setPosition(at + offset);
    }
    return &goTransform();
}
