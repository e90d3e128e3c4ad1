// A supply box: put on the ground by a warehouse, picked up by the player's plane flying within
// `radius`, carried on a rope below it, and delivered by flying within `radius` of its
// destination. Each hit the carrying plane takes wears the box (hitDamage of its health); worn
// out, or with the plane destroyed, it explodes and is lost. A box never picked up stays.
//
//   on the ground   each physics step: the player's plane within radius picks it up (its
//                   bombs are blocked while it carries)
//   carried         each frame it follows the hanging point robeLength below the plane (never
//                   below the ground) with a springy, slightly vibrating pull, and swings its
//                   up direction +-6 degrees; after the frame the rope runs from the plane to
//                   the hook; each physics step, within radius of the destination: delivered
#pragma once

#include "combat/Airplane.h"
#include "combat/ProgressBar.h"
#include "core/AObject.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "world/BoxFalldownAnimation.h"

class Landscape;
class Player;

class SupportBox : public AObject {
    SKY_COMPONENT(SupportBox, AObject)

public:
    static constexpr float RESIST = 8;
    static constexpr float VIBRATION_RATIO = 2;
    static constexpr float VIBRATION_SPEED = 3;
    static constexpr float ROTATE_ANGLE = 6; // degrees
    static constexpr float ROTATE_SPEED = 1;

    engine::Event<SupportBox&> onDelivered;
    engine::Event<SupportBox&> onExploded;
    engine::Ref<engine::LineRenderer> lineRenderer;  // the rope: 2 points while carried, else 0
    engine::Ref<engine::Transform> destinationPoint; // set by the warehouse
    float radius = 0;                                // pick-up and drop-off distance
    float hookHeight = 0; // the rope's hook above the box, along its up direction
    float robeLength = 1.6f;
    float health = 10;
    float hitDamage = 1;                  // wear per hit on the carrying plane
    engine::Ref<ProgressBar> progressBar; // the box's health over it
    // Optional: the falling box (a template) dropped where it explodes.
    engine::Ref<BoxFalldownAnimation> falldownAnimation;

    // Called on the template: an instance from the pool at the pose, active and reset (no
    // wear, no carrier, no rope, a full bar).
    SupportBox* Instantiate(engine::Vec3 position, engine::Quat rotation);
    void Init();

    Airplane* airplane() const { return airplane_.get(); }
    float injury() const { return injury_; }

    void PickUp(Airplane& plane);
    void Delivered();
    void Drop();
    void Explode();
    void Remove();

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    void OnPlaneHit(Target& plane, const Damage& damage);
    void OnPlaneDestroyed(Target& plane);
    void SetRope(bool shown);

    engine::Ref<Player> player_;
    engine::Ref<Landscape> landscape_;
    engine::Vec3 vectorStart{0, 1, 0};
    engine::Vec3 vectorEnd{0, 1, 0};
    float injury_ = 0;
    engine::Ref<Airplane> airplane_;
};
