// The medals of the statistics screen stamped in one by one: Play takes the medal count the
// indicator shows, starts it from none and adds a medal every `delay` real seconds (the game is
// frozen behind the screen), each with the "info" chime and a stamp: the new medal's picture
// lands from `punch` times its size to its own in `punchTime`.
//
//   medals 2, delay 0.25:   t 0 none, t 0.25 one (chime), t 0.5 two (chime), landed at
//                           t 0.5 + punchTime: done
#pragma once

#include "engine/core/Ref.h"
#include "ui/UIAnimationClip.h"
#include "ui/UIElement.h"
#include "ui/UIIndicator.h"

#include <vector>

class MedalsStamp : public UIAnimationClip {
    SKY_COMPONENT(MedalsStamp, UIAnimationClip)

public:
    engine::Ref<UIIndicator> indicator; // state = medals shown
    // The newest medal's picture in each state from one medal up (stamps[n - 1] for n medals).
    std::vector<engine::Ref<UIElement>> stamps;
    float delay = 0.25f;     // real seconds between medals
    float punch = 1.6f;      // the stamp's starting size, times its own
    float punchTime = 0.12f; // real seconds to land

    int target = 0; // the medals to reach
    int shown = 0;  // the medals shown now

    void Play() override;
    // Shows every medal at once.
    void Stop() override;

    void Update() override;

private:
    // The stamp of `medals` medals at landing progress t (0 just dropped, 1 landed).
    void Scale(int medals, float t);
    void RestoreAll();

    double startedAt_ = 0;           // real time of the last medal (or of Play)
    std::vector<engine::Vec3> rest_; // each stamp's own size, taken at the first Play
};
