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
    return world && drawnInRender_ != 0 && drawnInRender_ == world->renderCount();
}

void Renderer::OnEnable() {
    Runtime::Current().Service<RenderWorld>().Register(this);
}
void Renderer::OnDisable() {
    Runtime::Current().Service<RenderWorld>().Unregister(this);
}

} // namespace engine
