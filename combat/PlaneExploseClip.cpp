#include "combat/PlaneExploseClip.h"

SKY_REFLECT(PlaneExploseClip) {
    r.Field("falldownAnimation", &PlaneExploseClip::falldownAnimation);
    r.Validator([](const PlaneExploseClip& clip, std::vector<std::string>& problems) {
        if (!clip.falldownAnimation.get())
            problems.push_back("falldownAnimation: the explode clip has no wreck to drop");
    });
}

void PlaneExploseClip::Play() {
    if (FalldownAnimation* wreck = falldownAnimation.get())
        wreck->Instantiate(position(), rotation());
}
