#include "crews/Pilot.h"

#include "engine/core/FieldCodecs.h"
#include "flight/PlaneMovementExt.h"
#include "world/Landscape.h"

#include <cmath>
#include <glm/geometric.hpp>

SKY_REFLECT(Pilot) {
    SKY_FIELD(airplane);
    SKY_FIELD(vision);
    SKY_FIELD(attackRange);
    SKY_FIELD(attackAngle);
    SKY_FIELD(height);
    SKY_FIELD(reverseVector);
    r.Validator([](const Pilot& p, std::vector<std::string>& problems) {
        // Outside its band a pilot turns back no tighter than it flies, so it can sink a whole
        // turn radius below the band: the band keeps that clear of the highest ground, and holds
        // y 0, where attack points and the middle of the field lie.
        if (!(p.height.min <= 0 && 0 <= p.height.max))
            problems.push_back("height: [" + std::to_string(p.height.min) + ", " +
                               std::to_string(p.height.max) +
                               "] must hold y 0, or the pilot dives at every point it is sent to");
        const Airplane* plane = p.airplane.get();
        const PlaneMovementExt* m = plane ? plane->movement.get() : nullptr;
        if (m && p.height.min < Landscape::GROUND_TOP + m->rotateRadius + MIN_CLEARANCE - 1e-4f)
            problems.push_back("height: min " + std::to_string(p.height.min) +
                               " is less than the ground's top (-4.0) + the plane's turn radius (" +
                               std::to_string(m->rotateRadius) +
                               ") + 0.5: turning back up into its band it flies into hills");
    });
}

PilotCommand Pilot::Step(const PilotView& plane) {
    up_ = plane.up;
    if (GetTick(DELAY)) UpdateTarget(plane.position);
    PilotCommand command;
    command.move = UpdateBehaviour(plane.position, plane.forward);
    command.fire = plane.gunReady && ShouldFire(plane.position, plane.forward);
    command.dropBomb = plane.bombReady && ShouldDropBomb(plane.position, plane.forward);
    return command;
}

engine::Vec3 Pilot::SteerToward(engine::Vec3 position, engine::Vec3 forward, engine::Vec3 up,
                                engine::Vec3 aim) {
    engine::Vec3 d = engine::math::Normalize(aim - position);
    if (glm::dot(forward, d) >= DIRECTION_RATIO) return engine::Vec3(0);
    // Flight commands are in the plane's own frame: +y turns the nose toward the plane's up,
    // whichever way it faces, so the sign comes from the plane's up, not the world's.
    float s = glm::dot(up, d) >= 0 ? 1.0f : -1.0f;
    return engine::Vec3(0, s, 0);
}

bool Pilot::OutsideBand(engine::Vec3 p, engine::Vec3& aim) const {
    if (height.Contain(p.y)) return false;
    aim = p * reverseVector;
    return true;
}

engine::Vec3 Pilot::AttackPoint(engine::Vec3 p, engine::Vec3 forward) const {
    Commander* c = commander.get();
    return c ? c->GetAttackPoint(p) : p + forward;
}

engine::Vec3 Pilot::UpdateBehaviour(engine::Vec3 p, engine::Vec3 f) {
    engine::Vec3 aim;
    if (!OutsideBand(p, aim)) {
        Target* t = target.get();
        if (t && t->isAlive()) {
            engine::Vec3 tf = t->forward();
            bool headOn = glm::distance(t->position(), p) < MIN_DISTANCE && glm::dot(f, tf) < 0;
            // Head-on and this close, turning would only put it in the other's line of fire.
            aim = headOn ? p + f : t->position() + engine::Vec3(0, tf.y, 0);
        } else {
            // No target, or one that died since the last revision: it stays set until then.
            aim = AttackPoint(p, f);
        }
    }
    return SteerToward(p, f, up_, aim);
}

Target* Pilot::Search(engine::Vec3 centre) const {
    Target* candidate = target.get();
    if (candidate &&
        !(candidate->isAlive() && vision.Contain(glm::distance(candidate->position(), centre))))
        candidate = nullptr;
    const Target* own = airplane.get();
    FirstEnemy(centre.z - vision.max, centre.z + vision.max, [&](Target& enemy) {
        if (&enemy == own || !vision.Contain(glm::distance(enemy.position(), centre))) return false;
        // Higher armor class wins (planes over vehicles over infantry over structures); ties
        // keep the earlier candidate, so the current target is not swapped for an equal one.
        if (!candidate ||
            static_cast<int>(enemy.armor.type) > static_cast<int>(candidate->armor.type))
            candidate = &enemy;
        // Nothing later in the list can beat a plane.
        return candidate->armor.type == Armor::Type::Aircraft;
    });
    return candidate;
}

void Pilot::UpdateTarget(engine::Vec3 airplanePosition) {
    target = Search(airplanePosition);
}

bool Pilot::ShouldFire(engine::Vec3 p, engine::Vec3 forward) const {
    float rangeSq = attackRange * attackRange;
    return FirstEnemy(p.z - attackRange, p.z + attackRange, [&](const Target& enemy) {
               engine::Vec3 v = enemy.position() - p;
               return glm::dot(v, v) < rangeSq && engine::math::Angle(v, forward) < attackAngle;
           }) != nullptr;
}

bool Pilot::ShouldDropBomb(engine::Vec3 p, engine::Vec3 forward) const {
    float z1 = (p + forward).z;
    return FirstEnemy(z1 - DROP_BOMB_RANGE, z1 + DROP_BOMB_RANGE, [&](const Target& enemy) {
               engine::Vec3 e = enemy.position();
               return p.y > e.y + MIN_DROP_HEIGHT && std::abs(z1 - e.z) < DROP_BOMB_RANGE;
           }) != nullptr;
}

void Pilot::FixedUpdate() {
    Airplane* plane = airplane.get();
    if (!plane) return;
    PilotView view;
    view.position = plane->position();
    view.forward = plane->forward();
    view.up = plane->normal();
    MachineGun* gun = plane->machineGun.get();
    BombLauncher* launcher = plane->bombLauncher.get();
    view.gunReady = gun && gun->ready();
    view.bombReady = launcher && launcher->ready();
    PilotCommand command = Step(view);
    plane->Move(command.move);
    if (command.fire) plane->Fire();
    if (command.dropBomb) plane->DropBomb();
}
