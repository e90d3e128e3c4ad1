#include "combat/UnitExploseClip.h"

SKY_REFLECT(UnitExploseClip) {
    r.Field("unitExplosionAnimation", &UnitExploseClip::unitExplosionAnimation);
    r.Validator([](const UnitExploseClip& clip, std::vector<std::string>& problems) {
        if (!clip.unitExplosionAnimation.get())
            problems.push_back("unitExplosionAnimation: the explode clip has no debris to throw");
    });
}

void UnitExploseClip::Play() {
    if (UnitExplosionAnimation* blast = unitExplosionAnimation.get())
        blast->Instantiate(position(), rotation());
}
