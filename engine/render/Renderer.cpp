#include "engine/render/Renderer.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderWorld.h"

namespace engine {

SKY_REFLECT(Renderer) {
    SKY_FIELD(sharedMaterial_);
}

Material& Renderer::material() {
    if (!ownMaterial_) {
        sharedMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_)
                                          : std::make_shared<Material>();
        ownMaterial_ = true;
    }
    return *sharedMaterial_;
}

bool Renderer::isVisible() const {
    Runtime* rt = Runtime::CurrentOrNull();
    RenderWorld* world = rt ? rt->FindService<RenderWorld>() : nullptr;
    if (!world || world->renderCount() == 0) return false;
    if (!visibilityWatched_) {
        // A rendering without a picture culls only what has been asked about; the first
        // question is answered from the latest rendering's cameras.
        visibilityWatched_ = true;
        if (drawnInRender_ != world->renderCount() && world->SeenByLastRendering(*this))
            drawnInRender_ = world->renderCount();
    }
    return drawnInRender_ == world->renderCount();
}

void Renderer::OnEnable() {
    Runtime::Current().Service<RenderWorld>().Register(this);
}
void Renderer::OnDisable() {
    Runtime::Current().Service<RenderWorld>().Unregister(this);
}

} // namespace engine
