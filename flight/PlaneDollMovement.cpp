#include "flight/PlaneDollMovement.h"

#include "engine/core/FieldCodecs.h"
#include "flight/PlaneFlight.h"

#include <cmath>

using engine::Transform;
using engine::Vec3;
namespace math = engine::math;

SKY_REFLECT(PlaneDollMovement) {}

void PlaneDollMovement::Awake() {
    if (!plane.get()) plane = &transform();
}

Transform& PlaneDollMovement::moved() {
    if (Transform* p = plane.get()) return *p;
    return transform();
}

void PlaneDollMovement::Face(Vec3 forward) {
    Transform& t = moved();
    t.setRotation(math::Compose(math::FromTo(t.forward(), forward), t.rotation()));
}

void PlaneDollMovement::SetLocation(Vec3 location) {
    Vec3 point, vector;
    DecompressLocation(location, point, vector);
    Face(vector);
    moved().setPosition(point);
}

void PlaneDollMovement::SetLocationWithPrediction(Vec3 location, float command) {
    Transform& t = moved();
    Vec3 point, vector;
    DecompressLocation(location, point, vector);
    if (PlaneFlight::IsStraight(PlaneMovement::direction)) {
        // Flying straight at the snapshot: the new command has been turning it since, for the
        // time it took to cover the distance to the snapshot's point.
        float d = glm::length(point - t.position());
        Face(vector);
        t.setPosition(point);
        if (command != 0 && speed > 0) {
            PlaneFlight::Turn(t, command, rotateRadius, d / speed * rotateAngle);
        }
        return;
    }
    if (command != 0) {
        SetLocation(location);
        return;
    }
    // It was turning and now flies straight: straight on from the snapshot's point for the time
    // the rest of the arc took.
    Vec3 centre = t.position() + t.up() * (PlaneMovement::direction.y * rotateRadius);
    float theta = math::Angle(point - centre, t.position() - centre);
    Face(vector);
    float ahead = rotateAngle != 0 ? speed * theta / rotateAngle : 0.f;
    t.setPosition(point + t.forward() * ahead);
}

Vec3 PlaneDollMovement::CompressLocation(Vec3 position, Vec3 forward) {
    Vec3 euler = math::ToEuler(math::FromTo(Vec3(0, 0, 1), forward));
    // The read-back pitch can be -0; the sign is kept for facing -z, so start from +0.
    float a = euler.x + 0.f;
    // A level plane facing -z gives -0, which still reads as facing -z. Yaw reads 0 or 180 for a
    // forward in the play plane (up to rounding).
    if (std::fabs(math::DeltaAngle(euler.y, 180)) < 90) a = -a;
    return Vec3(a, position.y, position.z);
}

void PlaneDollMovement::DecompressLocation(Vec3 location, Vec3& point, Vec3& vector) {
    point = Vec3(0, location.y, location.z);
    float a = std::fabs(location.x);
    Vec3 euler = std::signbit(location.x) ? Vec3(a, 180, 180) : Vec3(a, 0, 0);
    vector = math::Rotate(math::Euler(euler), Vec3(0, 0, 1));
}

float PlaneDollMovement::CompressDirection(Vec3 direction, Vec3) {
    if (PlaneFlight::IsStraight(direction) || direction.y == 0) return 0;
    return direction.y > 0 ? 1.f : -1.f;
}

Vec3 PlaneDollMovement::DecompressDirection(float direction, Vec3) {
    if (direction == 0) return Vec3(0);
    return Vec3(0, 1, 0) * direction;
}
