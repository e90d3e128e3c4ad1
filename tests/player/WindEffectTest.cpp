// The wind while the player flies: its volume wanders between random targets in its range and
// dies away when the game is paused or the plane is gone.
#include "player/WindEffect.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "support/RuntimeFixture.h"

namespace {

class WindEffectTest : public RuntimeFixture {
protected:
    WindEffectTest() {
        engine::Random::Seed(6);
        engine::GameObject* o = Make("Wind");
        source = o->AddComponent<engine::AudioSource>();
        source->clip = std::make_shared<engine::AudioClip>(1, 8000, std::vector<int16_t>(800, 0));
        source->loop = true;
        wind = o->AddComponent<WindEffect>();
        wind->audioSource = source;
        wind->volume = {0.2f, 0.6f};
        wind->time = 0.5f;
        wind->smooth = 2;
        plane = Make("Plane")->AddComponent<AObject>();
    }
    ~WindEffectTest() override { engine::Time::setTimeScale(1); }
    engine::AudioSource* source = nullptr;
    WindEffect* wind = nullptr;
    AObject* plane = nullptr;
};

TEST_F(WindEffectTest, FlyingTheVolumeWandersWithinItsRange) {
    Frames(1);
    EXPECT_LE(source->volume, 0.2f); // from the minimum, dying away without a plane
    wind->OnUnitSet(plane);
    float low = 1, high = 0;
    std::vector<float> targets;
    for (int i = 0; i < 300; ++i) {
        Frames(1, 0.02);
        if (i > 50) {
            low = std::min(low, source->volume);
            high = std::max(high, source->volume);
        }
        if (targets.empty() || targets.back() != wind->randomVolume)
            targets.push_back(wind->randomVolume);
    }
    EXPECT_GE(low, 0.2f - 1e-4f);
    EXPECT_LE(high, 0.6f + 1e-4f);
    EXPECT_GT(high - low, 0.05f);
    EXPECT_GE(targets.size(), 10u); // a new target every half second
}

TEST_F(WindEffectTest, PausedOrWithoutAPlaneTheWindDiesAway) {
    wind->OnUnitSet(plane);
    Frames(100);
    ASSERT_GT(source->volume, 0.1f);
    engine::Time::setTimeScale(0);
    Frames(1);                    // the scale takes effect from this frame
    EXPECT_EQ(source->volume, 0); // the first quiet frame counts from the start: at once
    engine::Time::setTimeScale(1);
    Frames(100);
    ASSERT_GT(source->volume, 0.1f);
    wind->OnUnitSet(nullptr);
    Frames(1);
    EXPECT_LT(source->volume, 0.01f);
}

} // namespace
