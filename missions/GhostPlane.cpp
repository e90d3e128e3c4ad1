#include "missions/GhostPlane.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "flight/PlaneDollMovement.h"
#include "flight/PlaneIdleAnimation.h"
#include "world/SpriteAnimation.h"

SKY_REFLECT(GhostPlane) {
    SKY_FIELD(model);
    SKY_FIELD(doll);
    SKY_FIELD(gunFlash);
    SKY_FIELD(bombFlash);
}

namespace {

// A copy of `part` under `parent` with its local pose; none when the plane has no such part.
engine::GameObject* CopyPart(const engine::GameObject& plane, const std::string& name,
                             engine::GameObject& parent) {
    const engine::Transform* part = plane.transform().Find(name);
    if (!part) return nullptr;
    engine::GameObject* copy = engine::Runtime::Current().Instantiate(
        part->gameObject(), std::nullopt, std::nullopt, &parent.transform(), true);
    copy->setName(name);
    copy->transform().setLocalPosition(part->localPosition());
    copy->transform().setLocalRotation(part->localRotation());
    copy->transform().setLocalScale(part->localScale());
    copy->SetActive(part->gameObject().activeSelf());
    return copy;
}

} // namespace

GhostPlane* GhostPlane::Make(const engine::GameObject& plane, GhostTrack track) {
    engine::GameObject* root = engine::Runtime::Current().CreateObject(NAME);
    root->SetActive(false);
    // Drawn by the cameras that draw the plane; no tag, so no side.
    root->setLayer(plane.layer());
    auto* ghost = root->AddComponent<GhostPlane>();
    ghost->track_ = std::move(track);
    auto* doll = root->AddComponent<PlaneDollMovement>();
    // Placed at every frame from the track; its own flight law must not move it in between.
    doll->setMaxSpeed(0);
    ghost->doll = doll;

    if (engine::GameObject* model = CopyPart(plane, "Model", *root)) {
        ghost->model = model;
        for (auto* idle : model->GetComponentsInChildren<PlaneIdleAnimation>(true))
            idle->movement = doll; // never steers: the model stays level on its axis
        for (auto* renderer : model->GetComponentsInChildren<engine::Renderer>(true)) {
            if (!renderer->sharedMaterial()) continue;
            engine::Material& m = renderer->material();
            m.blend = engine::BlendMode::Transparent;
            m.color = m.color * TINT;
        }
    }
    if (engine::GameObject* m = ghost->model.get()) {
        // A short pale wake behind it: no plane of the mission leaves one, so it reads as the
        // ghost at a glance, even where it crosses a real plane.
        engine::GameObject* wake = engine::Runtime::Current().CreateObject("Wake");
        wake->transform().SetParent(&m->transform(), false);
        wake->setLayer(plane.layer());
        auto* trail = wake->AddComponent<engine::TrailRenderer>();
        trail->time = WAKE_SECONDS;
        trail->startWidth = 0.22f;
        trail->endWidth = 0.f;
        trail->startColor = engine::Color(TINT.r, TINT.g, TINT.b, 0.6f);
        trail->endColor = engine::Color(TINT.r, TINT.g, TINT.b, 0.f);
        trail->minVertexDistance = 0.05f;
        auto material = std::make_shared<engine::Material>();
        material->blend = engine::BlendMode::Transparent;
        material->cull = engine::CullMode::Off;
        trail->setSharedMaterial(material);
    }
    if (engine::GameObject* flash = CopyPart(plane, "Flash", *root))
        ghost->gunFlash = flash->GetComponentInChildren<SpriteAnimation>(true);
    if (const engine::Transform* bay = plane.transform().Find("Bay")) {
        if (engine::GameObject* flash = CopyPart(plane, "Flash", *root)) {
            flash->setName("BombFlash");
            flash->transform().setLocalPosition(bay->localPosition());
            ghost->bombFlash = flash->GetComponentInChildren<SpriteAnimation>(true);
        }
    }
    if (engine::GameObject* m = ghost->model.get()) m->SetActive(false);
    root->SetActive(true);
    return ghost;
}

bool GhostPlane::visible() const {
    const engine::GameObject* m = model.get();
    return m && m->activeInHierarchy();
}

void GhostPlane::FlyTo(float seconds) {
    const GhostTrack::Pose pose = track_.At(seconds);
    engine::GameObject* m = model.get();
    if (m && m->activeSelf() != pose.present) m->SetActive(pose.present);
    if (!pose.present) return;
    if (PlaneDollMovement* d = doll.get())
        d->SetLocation(PlaneDollMovement::CompressLocation(pose.position, pose.forward));
    if (pose.interval == flashedInterval_) return;
    flashedInterval_ = pose.interval;
    if (pose.fired) {
        ++flashes_;
        if (SpriteAnimation* f = gunFlash.get()) f->Play();
    }
    if (pose.bombed) {
        ++flashes_;
        if (SpriteAnimation* f = bombFlash.get()) f->Play();
    }
}
