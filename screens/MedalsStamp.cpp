/*
 * Replays a medal count on an indicator one step at a time. Play remembers the indicator's state
 * as the target and resets it to zero; Update then raises it by one per delay and shrinks the
 * newest stamp to its own size. One start time, renewed with each medal, drives both the wait and
 * the landing.
 */
#include "screens/MedalsStamp.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "sound/SoundManager.h"

#include <algorithm>

SKY_REFLECT(MedalsStamp) {
    SKY_FIELD(indicator).Required("the medals it stamps in");
    SKY_FIELD(stamps);
    SKY_FIELD(delay);
    SKY_FIELD(punch);
    SKY_FIELD(punchTime);
}

void MedalsStamp::Play() {
    UIIndicator* i = indicator.get();
    if (!i) return;
    // Sizes are taken again only when the number of stamps changes, so a replay does not mistake a
    // half-landed size for a stamp's own.
    if (rest_.size() != stamps.size()) {
        rest_.clear();
        for (auto& stamp : stamps)
            rest_.push_back(stamp.get() ? stamp->scale() : engine::Vec3(1));
    }
    RestoreAll();
    // The state must be read before SetState(0) below wipes it.
    target = std::max(0, i->state);
    shown = 0;
    i->SetState(0);
    startedAt_ = engine::Time::realtimeSinceStartup();
    isPlaying = target > 0;
}

void MedalsStamp::Stop() {
    RestoreAll();
    if (UIIndicator* i = indicator.get(); i && isPlaying) i->SetState(target);
    if (isPlaying) shown = target;
    isPlaying = false;
}

void MedalsStamp::Scale(int medals, float t) {
    const size_t at = static_cast<size_t>(medals - 1);
    if (medals < 1 || at >= stamps.size() || at >= rest_.size()) return;
    // With punch 1.6 the factor goes from 1.6 at t 0 through 1.3 at t 0.5 to 1 at t 1.
    if (UIElement* stamp = stamps[at].get())
        stamp->setScale(rest_[at] * (punch + (1 - punch) * std::clamp(t, 0.0f, 1.0f)));
}

void MedalsStamp::RestoreAll() {
    for (size_t k = 0; k < stamps.size() && k < rest_.size(); ++k)
        if (UIElement* stamp = stamps[k].get()) stamp->setScale(rest_[k]);
}

void MedalsStamp::Update() {
    if (!isPlaying) return;
    UIIndicator* i = indicator.get();
    if (!i) return;
    const double now = engine::Time::realtimeSinceStartup();
    const float elapsed = static_cast<float>(now - startedAt_);
    Scale(shown, punchTime > 0 ? elapsed / punchTime : 1);
    if (shown < target && elapsed >= delay) {
        // Finishes the previous stamp, which may still be landing when delay is shorter than
        // punchTime.
        Scale(shown, 1);
        ++shown;
        startedAt_ = now;
        i->SetState(shown);
        Scale(shown, 0);
        SoundManager::PlayInfoSound(true);
    } else if (shown >= target && elapsed >= punchTime) {
        Scale(shown, 1);
        isPlaying = false;
    }
}
