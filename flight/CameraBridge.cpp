#include "flight/CameraBridge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"

namespace {
bool g_invertCulling = false;

// The engine camera seen through the bridge. Every bridge call uses the answer of Of() at once,
// so one adapter re-aimed at the camera of each call is enough.
class CameraLens : public CameraBridge::Lens {
public:
    engine::Camera* camera = nullptr;

    float orthographicSize() const override { return camera->orthographicSize; }
    engine::Mat4 projectionMatrix() const override { return camera->projectionMatrix(); }
    void setProjectionMatrix(const engine::Mat4& m) override { camera->setProjectionMatrix(m); }
    void ResetMatrices() override {
        camera->ResetProjectionMatrix();
        camera->ResetWorldToCameraMatrix();
    }
};
} // namespace

CameraBridge::Lens* CameraBridge::Of(engine::Component* camera) {
    if (Lens* lens = dynamic_cast<Lens*>(camera)) return lens;
    if (auto* c = dynamic_cast<engine::Camera*>(camera)) {
        static CameraLens adapter;
        adapter.camera = c;
        return &adapter;
    }
    return nullptr;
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
    g_invertCulling = value;
    engine::Graphics::invertCulling = value; // the renderer's own switch
}

bool CameraBridge::invertCulling() {
    return g_invertCulling;
}
