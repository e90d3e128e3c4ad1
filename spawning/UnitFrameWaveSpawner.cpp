#include "spawning/UnitFrameWaveSpawner.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

#include <cstdio>

SKY_REFLECT(UnitFrameWaveSpawner) {
    SKY_FIELD(time);
    r.Validator([](const UnitFrameWaveSpawner& s, std::vector<std::string>& problems) {
        // Its clock runs from scene load, so the minute the objective screen may take comes out
        // of the window: give every delay a minute's slack.
        float delays = 0;
        for (const Wave& w : s.waves)
            delays += w.spawnDelay;
        if (s.time < delays + 60) {
            char text[160];
            std::snprintf(text, sizeof text,
                          "time: %g s is less than its waves' delays + 60 s (%g s); the "
                          "objective screen would eat the window",
                          static_cast<double>(s.time), static_cast<double>(delays + 60));
            problems.push_back(text);
        }
    });
}

void UnitFrameWaveSpawner::FixedUpdate() {
    missionTime_ += engine::Time::deltaTime();
    WaveSpawner::FixedUpdate();
}

void UnitFrameWaveSpawner::WaveOver() {
    onWaveFinished.Raise(*this, waveIndex_);
    if (missionTime_ < time) {
        ++waveIndex_;
        if (ActivateWave(waveIndex_)) return;
    }
    EndWaves();
}
