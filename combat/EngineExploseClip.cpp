#include "combat/EngineExploseClip.h"

SKY_REFLECT(EngineExploseClip) {
    r.Field("effect", &EngineExploseClip::effect);
    r.Validator([](const EngineExploseClip& clip, std::vector<std::string>& problems) {
        if (!clip.effect.get())
            problems.push_back("effect: the explode clip has no effect to show");
    });
}

void EngineExploseClip::Play() {
    if (Effect* e = effect.get()) e->Instantiate(position(), rotation());
}
