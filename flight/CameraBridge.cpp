#include "flight/CameraBridge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"

namespace {

// The engine's camera seen as a Lens. One adapter serves every call: callers use the lens they
// get at once and never keep it, so rebinding it on each call is safe on the one game thread.
class EngineLens final : public CameraBridge::Lens {
public:
    engine::Ref<engine::Camera> camera;
    float orthographicSize() const override {
        engine::Camera* c = camera.get();
        return c ? c->orthographicSize : 0;
    }
    engine::Mat4 projectionMatrix() const override {
        engine::Camera* c = camera.get();
        return c ? c->projectionMatrix() : engine::Mat4(1);
    }
    void setProjectionMatrix(const engine::Mat4& m) override {
        if (engine::Camera* c = camera.get()) c->setProjectionMatrix(m);
    }
    void ResetMatrices() override {
        if (engine::Camera* c = camera.get()) {
            c->ResetProjectionMatrix();
            c->ResetWorldToCameraMatrix();
        }
    }
};

} // namespace

CameraBridge::Lens* CameraBridge::Of(engine::Component* camera) {
    if (auto* lens = dynamic_cast<Lens*>(camera)) return lens;
    auto* engineCamera = dynamic_cast<engine::Camera*>(camera);
    if (!engineCamera) return nullptr;
    static EngineLens adapter;
    adapter.camera = engineCamera;
    return &adapter;
}

engine::Component* CameraBridge::Main() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    if (!rt) return nullptr;
    for (engine::GameObject* o : rt->FindAllWithTag(MAIN_TAG))
        for (auto& c : o->components()) {
            auto* b = dynamic_cast<engine::Behaviour*>(c.get());
            if (Of(c.get()) && (!b || b->enabled())) return c.get();
        }
    return nullptr;
}

void CameraBridge::SetInvertCulling(bool value) {
    engine::Graphics::invertCulling = value;
}

bool CameraBridge::invertCulling() {
    return engine::Graphics::invertCulling;
}
