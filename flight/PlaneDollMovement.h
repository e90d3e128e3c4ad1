// A puppet plane: flies by the plane flight law of PlaneMovement on its own object and is placed
// from snapshots of another plane, predicting where that plane has got to since the snapshot.
//
// A snapshot location is (a, y, z): y and z the point in the play plane, |a| the pitch in
// degrees of the plane's forward, and a negative (a sign bit, so -0 too) when it faces -z.
#pragma once

#include "flight/PlaneMovement.h"

class PlaneDollMovement : public PlaneMovement {
    SKY_COMPONENT(PlaneDollMovement, PlaneMovement)

public:
    // Turns the puppet so that its forward is the snapshot's (the shortest turn, in world
    // space) and moves it to the snapshot's point.
    void SetLocation(engine::Vec3 location);
    // Places it from a snapshot taken a while ago; `direction` is the compressed steering
    // command (-1, 0 or 1) the snapped plane flies with now. The puppet's own steering is left
    // to Move.
    void SetLocationWithPrediction(engine::Vec3 location, float direction);

    static engine::Vec3 CompressLocation(engine::Vec3 position, engine::Vec3 forward);
    static void DecompressLocation(engine::Vec3 location, engine::Vec3& point,
                                   engine::Vec3& vector);
    // 0 for a zero command, else the sign of its y (0 when y is 0).
    static float CompressDirection(engine::Vec3 direction, engine::Vec3 normal);
    // The world up times the command, or zero.
    static engine::Vec3 DecompressDirection(float direction, engine::Vec3 normal);

    // The puppet's own object is the moved plane unless the scene names another.
    void Awake() override;

private:
    engine::Transform& moved();
    void Face(engine::Vec3 forward);
};
