/*
 * Steers a wingman around the player's plane. Start caches that plane, UpdateTarget searches
 * around it, and UpdateBehaviour turns one chosen aim point into a pitch command. The inherited
 * Step calls both, revising the target less often than it steers.
 */
#include "crews/FriendlyPilot.h"

#include "engine/core/FieldCodecs.h"
#include "player/Player.h"

SKY_REFLECT(FriendlyPilot) {}

namespace {
// One step of `amount` from `y` toward the height-0 line; at 0 itself the step is upward.
float TowardZero(float y, float amount) {
    return y > 0 ? -amount : amount;
}
} // namespace

void FriendlyPilot::Start() {
    Pilot::Start();
    if (Player* player = Player::Find()) playerPlane = dynamic_cast<Airplane*>(player->plane.get());
}

void FriendlyPilot::UpdateTarget(engine::Vec3 airplanePosition) {
    Target* player = playerPlane.get();
    target = Search(player ? player->position() : airplanePosition);
}

engine::Vec3 FriendlyPilot::UpdateBehaviour(engine::Vec3 p, engine::Vec3 f) {
    engine::Vec3 aim;
    // OutsideBand fills `aim` when it returns true, so returning to the height band outranks both
    // attack and formation.
    if (!OutsideBand(p, aim)) {
        Target* t = target.get();
        Target* player = playerPlane.get();
        if (t && t->isAlive()) {
            engine::Vec3 tp = t->position();
            // A target at y 3 is approached at y 2, one at y -3 at y -2.
            aim = tp + engine::Vec3(0, TowardZero(tp.y, 1), 0);
        } else if (player) {
            engine::Vec3 pp = player->position();
            aim = pp + engine::Vec3(0, TowardZero(pp.y, PLAYER_OFFSET), 0);
        } else {
            aim = AttackPoint(p, f);
        }
    }
    return SteerToward(p, f, planeUp(), aim);
}
