// Smoke that follows a target's damage: none at full health, `scale` × the share lost, stopped
// again by a repair, and nothing while the smoke's object is inactive.
#include "combat/DamageAnimation.h"

#include "WeaponsFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"

namespace {

class DamageAnimationTest : public WeaponsTest {
protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        target = Victim("Tank", {0, 0, 0}, "Foe", 20);
        target->gameObject().SetActive(false); // put together as the loader would, then shown
        engine::GameObject* smokeObject = Object("Smoke");
        smokeObject->transform().SetParent(&target->transform());
        smoke = smokeObject->AddComponent<engine::ParticleEmitter>();
        smoke->playOnAwake = false;
        damage = target->gameObject().AddComponent<DamageAnimation>();
        damage->target = target;
        damage->effect = smoke;
        target->gameObject().SetActive(true);
        Frame();
    }
    RecordingTarget* target = nullptr;
    engine::ParticleEmitter* smoke = nullptr;
    DamageAnimation* damage = nullptr;
};

TEST_F(DamageAnimationTest, SmokeThickensWithDamageAndStopsWhenRepaired) {
    EXPECT_FALSE(smoke->isPlaying()); // full health
    struct Case {
        const char* what;
        float injury; // added (negative: repaired)
        bool playing;
        float rate;
    } cases[] = {
        {"half health: one particle a second", 10, true, 1},
        {"a quarter left", 5, true, 1.5f},
        {"repaired to full", -15, false, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.injury > 0)
            target->armor.Apply(c.injury);
        else
            target->armor.Restore(-c.injury);
        EXPECT_EQ(smoke->isPlaying(), c.playing);
        EXPECT_FLOAT_EQ(smoke->emissionRate, c.rate);
    }
}

TEST_F(DamageAnimationTest, AUnitTakenAgainStartsWithoutSmokeAndAnInactiveEmitterIsLeftAlone) {
    target->armor.Apply(10);
    smoke->Emit(5);
    target->gameObject().SetActive(false);
    target->armor.ResetInjury(); // a unit back from the pool
    target->gameObject().SetActive(true);
    EXPECT_EQ(smoke->particleCount(), 0);
    EXPECT_FALSE(smoke->isPlaying());
    smoke->gameObject().SetActive(false);
    target->armor.Apply(10);
    EXPECT_FALSE(smoke->isPlaying());
}

} // namespace
