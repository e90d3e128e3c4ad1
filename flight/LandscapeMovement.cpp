#include "flight/LandscapeMovement.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "world/StandOnGround.h"

#include <algorithm>
#include <glm/glm.hpp>

using engine::Vec3;
namespace math = engine::math;

SKY_REFLECT(LandscapeMovement) {
    SKY_FIELD(unit).Required("the movement needs the unit it moves");
    SKY_FIELD(speed);
    SKY_FIELD(autoRotate);
    SKY_FIELD(pitch);
    SKY_FIELD(halfLength);
    r.Validator([](const LandscapeMovement& m, std::vector<std::string>& problems) {
        if (m.halfLength < 0) problems.push_back("halfLength: a footprint can't be negative");
    });
}

void LandscapeMovement::Move(Vec3 value) {
    direction = value;
    engine::Transform* u = unit.get();
    if (autoRotate && u && glm::dot(direction, u->forward()) < 0)
        u->Rotate(Vec3(0, 180, 0), engine::Space::Self);
    state = State::Move;
    ChangeState(State::Move);
}

void LandscapeMovement::Stop() {
    state = State::Stop;
    ChangeState(State::Stop);
}

// A unit taken from the pool starts its tilt from where it was placed, not from where it was
// put away (or from the world origin on its first use).
void LandscapeMovement::OnEnable() {
    previousPosition = position();
}

void LandscapeMovement::Start() {
    landscape = Landscape::Find();
}

void LandscapeMovement::Update() {
    engine::Transform* u = unit.get();
    const Landscape* ground = landscape.get();
    if (!u || !ground || state != State::Move) return;
    float dt = engine::Time::deltaTime();
    Vec3 p = u->position() + direction * speed * dt;
    u->setPosition(Vec3(p.x, StandOnGround::LowestGround(*ground, p, halfLength), p.z));
    if (!pitch) return;
    Vec3 path = u->position() - previousPosition;
    // Reversing, the nose follows the slope behind it rather than swinging round to the path.
    if (glm::dot(path, u->forward()) < 0) path = -path;
    Vec3 wanted = math::Slerp(u->forward(), path, std::clamp(dt, 0.f, 1.f));
    u->setForward(wanted);
    previousPosition = position();
}
