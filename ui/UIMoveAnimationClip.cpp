/*
 * Moves an object to an offset point and back by steering it each frame towards whichever end the
 * elapsed real time calls for.
 */
#include "ui/UIMoveAnimationClip.h"

#include "core/Utils.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

#include <algorithm>

SKY_REFLECT(UIMoveAnimationClip) {
    SKY_FIELD(delta);
    SKY_FIELD(smooth);
    SKY_FIELD(delay);
}

void UIMoveAnimationClip::Play() {
    startTime = engine::Time::realtimeSinceStartup();
    startPoint = transform().position();
    endPoint = startPoint + delta;
    isPlaying = true;
}

void UIMoveAnimationClip::Stop() {
    transform().setPosition(startPoint);
    isPlaying = false;
}

void UIMoveAnimationClip::Update() {
    if (!isPlaying) return;
    const bool away = engine::Time::realtimeSinceStartup() - startTime < delay;
    const engine::Vec3 target = away ? endPoint : startPoint;
    // Each frame covers a share of what is left, so with smooth 0.5 a distance of 100 shrinks to
    // 50, then 25, and the glide's speed depends on the frame rate.
    transform().setPosition(
        Utils::Vector3Lerp(transform().position(), target, std::clamp(smooth, 0.0f, 1.0f)));
}
