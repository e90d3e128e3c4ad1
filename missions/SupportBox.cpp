/*
 * Runs a supply box from pick-up to delivery or loss. The carrier reference airplane_ is the
 * state: FixedUpdate looks for a plane while it is empty and for the destination once it is set,
 * and Update and LateUpdate move the box and rope only while it is set. Delivered and Explode both
 * raise their event, let go of the plane through Drop and return the object to the pool through
 * Remove.
 */
#include "missions/SupportBox.h"

#include "combat/BombLauncher.h"
#include "core/SceneResources.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "player/Player.h"
#include "sound/SoundManager.h"
#include "world/Landscape.h"

#include <glm/geometric.hpp>

SKY_REFLECT(SupportBox) {
    SKY_FIELD(lineRenderer);
    SKY_FIELD(destinationPoint);
    SKY_FIELD(radius);
    SKY_FIELD(hookHeight);
    SKY_FIELD(robeLength);
    SKY_FIELD(health);
    SKY_FIELD(hitDamage);
    SKY_FIELD(progressBar);
    SKY_FIELD(falldownAnimation);
    r.Validator([](const SupportBox& b, std::vector<std::string>& problems) {
        if (!(b.radius > 0))
            problems.push_back("radius: a box nobody can reach is never picked up");
        if (!(b.health > 0)) problems.push_back("health: must be above 0");
    });
}

SupportBox* SupportBox::Instantiate(engine::Vec3 position, engine::Quat rotation) {
    SupportBox* box = SceneResources::Pop<SupportBox>(*this, position, rotation);
    if (!box) return nullptr;
    box->gameObject().SetActive(true);
    box->Init();
    return box;
}

// A pooled box still carries the wear of its last use, so each instance is reset here.
void SupportBox::Init() {
    injury_ = 0;
    airplane_ = nullptr;
    SetRope(false);
    if (ProgressBar* bar = progressBar.get()) bar->SetProgress(1);
}

void SupportBox::Start() {
    landscape_ = Landscape::Find();
    player_ = Player::Find();
    // The swing is centred on the up direction the box has at Start, tilted 6 degrees each way
    // about the x axis.
    const engine::Vec3 up = normal();
    const engine::Vec3 right{1, 0, 0};
    vectorStart = engine::math::Rotate(engine::math::AngleAxis(ROTATE_ANGLE, right), up);
    vectorEnd = engine::math::Rotate(engine::math::AngleAxis(-ROTATE_ANGLE, right), up);
}

void SupportBox::FixedUpdate() {
    Airplane* carrier = airplane_.get();
    if (!carrier) {
        const Player* p = player_.get();
        auto* plane = p ? dynamic_cast<Airplane*>(p->plane.get()) : nullptr;
        if (plane && plane->isAlive() && glm::distance(plane->position(), position()) < radius)
            PickUp(*plane);
        // Pick-up and delivery never fall in the same step, even where both points are in reach.
        return;
    }
    if (const engine::Transform* to = destinationPoint.get())
        if (glm::distance(to->position(), position()) < radius) Delivered();
}

void SupportBox::Update() {
    const Airplane* carrier = airplane_.get();
    if (!carrier) return;
    engine::Vec3 hang = carrier->position() + engine::Vec3(0, -1, 0) * robeLength;
    if (const Landscape* ground = landscape_.get())
        hang.y = std::max(hang.y, ground->GetHeight(hang));
    const float t = engine::Time::time();
    // s runs between 0 and 2, so the pull covers 8 to 10 times the frame time of the remaining
    // way: at 0.02 s, 16 to 20 percent.
    const float s = engine::math::PingPong(t * VIBRATION_SPEED, VIBRATION_RATIO);
    setPosition(engine::math::Slerp(position(), hang, (s + RESIST) * engine::Time::deltaTime()));
    setNormal(
        engine::math::Slerp(vectorStart, vectorEnd, engine::math::PingPong(t * ROTATE_SPEED, 1)));
}

// Runs after the Update calls, so the rope's ends match where the box and plane stand in this
// frame.
void SupportBox::LateUpdate() {
    const Airplane* carrier = airplane_.get();
    engine::LineRenderer* rope = lineRenderer.get();
    if (!carrier || !rope) return;
    rope->SetPosition(0, carrier->position());
    rope->SetPosition(1, position() + normal() * hookHeight);
}

void SupportBox::SetRope(bool shown) {
    if (engine::LineRenderer* rope = lineRenderer.get()) rope->SetPositionCount(shown ? 2 : 0);
}

void SupportBox::PickUp(Airplane& plane) {
    airplane_ = &plane;
    if (BombLauncher* bombs = plane.bombLauncher.get()) bombs->Block(true);
    plane.onHit.Subscribe(this, &SupportBox::OnPlaneHit);
    plane.onDestroyed.Subscribe(this, &SupportBox::OnPlaneDestroyed);
    SoundManager::PlayBoxSound(true);
    SetRope(true);
}

void SupportBox::OnPlaneHit(Target&, const Damage&) {
    injury_ += hitDamage;
    // With health 10 and hitDamage 1, the third hit sets the bar to 0.7 and the tenth explodes the
    // box.
    if (injury_ >= health)
        Explode();
    else if (ProgressBar* bar = progressBar.get())
        bar->SetProgress(1 - injury_ / health);
}

void SupportBox::OnPlaneDestroyed(Target&) {
    Explode();
}

void SupportBox::Delivered() {
    // Raised before Drop, so subscribers can still read the carrier from airplane().
    onDelivered.Raise(*this);
    Drop();
    Remove();
}

void SupportBox::Explode() {
    // As with delivery, the carrier is still set while the event is raised.
    onExploded.Raise(*this);
    Drop();
    if (BoxFalldownAnimation* fall = falldownAnimation.get())
        fall->Instantiate(position(), rotation());
    Remove();
}

void SupportBox::Drop() {
    if (Airplane* plane = airplane_.get()) {
        // Without this, later hits on the plane would go on wearing a box that is already back in
        // the pool.
        plane->onDestroyed.Unsubscribe(this, &SupportBox::OnPlaneDestroyed);
        plane->onHit.Unsubscribe(this, &SupportBox::OnPlaneHit);
        if (BombLauncher* bombs = plane->bombLauncher.get()) bombs->Block(false);
    }
    airplane_ = nullptr;
    SetRope(false);
}

void SupportBox::Remove() {
    // Switched off before it enters the pool; Instantiate switches it on again.
    gameObject().SetActive(false);
    SceneResources::Push(&gameObject());
}
