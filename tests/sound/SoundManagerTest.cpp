// The sound manager: effects that wait for or cut off the one playing, themes beside them, the
// static operations on the scene's own manager, and scenes without one.
#include "sound/SoundManager.h"

#include "SoundFixture.h"
#include "engine/audio/AudioSource.h"

#include <functional>
#include <string>

namespace {

using engine::AudioClip;
using ClipPtr = std::shared_ptr<AudioClip>;

class SoundManagerTest : public SoundFixture {
protected:
    void SetUp() override {
        Frames(1); // the runtime's first frame counts no time
        manager = MakeManager("Sound");
    }
    SoundManager* MakeManager(const std::string& name) {
        engine::GameObject* o = Make(name);
        engine::GameObject* effects = Make("Effects", o);
        engine::GameObject* themes = Make("Themes", o);
        engine::AudioSource* fx = Source(effects);
        engine::AudioSource* th = Source(themes);
        return Add<SoundManager>(o, [&](SoundManager& m) {
            m.audioSource = fx;
            m.themeAudioSource = th;
            m.overheat = overheat;
            m.buttonClick = click;
            m.infoSound = info;
            m.boxSound = box;
            m.reload = reload;
            m.victoryTheme = victory;
            m.defeatTheme = defeat;
        });
    }
    const AudioClip* Effect() { return Hearing(manager->audioSource.get()); }
    const AudioClip* Theme() { return Hearing(manager->themeAudioSource.get()); }

    // Effects half a second long; themes longer than any test runs.
    ClipPtr overheat = Clip(0.5), click = Clip(0.5), info = Clip(0.5), box = Clip(0.5),
            reload = Clip(0.5), victory = Clip(8), defeat = Clip(6);
    SoundManager* manager = nullptr;
};

// Each operation's clip, its source, and the force its callers use.
TEST_F(SoundManagerTest, EachOperationPlaysItsClipOnItsSource) {
    struct Case {
        const char* name;
        std::function<void()> play;
        ClipPtr clip;
        bool theme;
    } cases[] = {
        {"button click", [] { SoundManager::PlayButtonClick(true); }, click, false},
        {"overheat", [] { SoundManager::PlayOverheat(false); }, overheat, false},
        {"box", [] { SoundManager::PlayBoxSound(false); }, box, false},
        {"reload", [] { SoundManager::PlayReloadSound(true); }, reload, false},
        {"info", [] { SoundManager::PlayInfoSound(false); }, info, false},
        {"victory", [] { SoundManager::PlayVictoryTheme(); }, victory, true},
        {"defeat", [] { SoundManager::PlayDefeatTheme(); }, defeat, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->audioSource->Stop();
        manager->themeAudioSource->Stop();
        c.play();
        EXPECT_EQ(c.theme ? Theme() : Effect(), c.clip.get());
        EXPECT_EQ(c.theme ? Effect() : Theme(), nullptr);
    }
}

// A run of effect requests, 0.1 s apart: which effect is heard after each.
TEST_F(SoundManagerTest, AnUnforcedEffectWaitsAForcedOneCutsOff) {
    struct Step {
        std::function<void()> play;
        ClipPtr heard;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"two unforced in a row: the second is dropped",
         {{[] { SoundManager::PlayBoxSound(false); }, box},
          {[] { SoundManager::PlayOverheat(false); }, box}}},
        {"a forced one cuts off the one playing",
         {{[] { SoundManager::PlayBoxSound(false); }, box},
          {[] { SoundManager::PlayReloadSound(true); }, reload}}},
        {"forced over forced restarts",
         {{[] { SoundManager::PlayButtonClick(true); }, click},
          {[] { SoundManager::PlayButtonClick(true); }, click}}},
        {"a theme leaves the effect alone",
         {{[] { SoundManager::PlayOverheat(false); }, overheat},
          {[] { SoundManager::PlayVictoryTheme(); }, overheat},
          {[] { SoundManager::PlayInfoSound(false); }, overheat}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->audioSource->Stop();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            c.steps[i].play();
            EXPECT_EQ(Effect(), c.steps[i].heard.get()) << "after step " << i;
            Play(5);
        }
    }
}

TEST_F(SoundManagerTest, AForcedRestartPlaysFromTheBeginning) {
    SoundManager::PlayButtonClick(true);
    Play(10); // 0.2 s into the click
    const engine::VoiceId first = manager->audioSource->voice();
    SoundManager::PlayButtonClick(true);
    EXPECT_EQ(device().Find(first), nullptr);
    ASSERT_NE(device().Find(manager->audioSource->voice()), nullptr);
    EXPECT_DOUBLE_EQ(device().Find(manager->audioSource->voice())->cursor, 0.0);
}

TEST_F(SoundManagerTest, AnUnforcedEffectPlaysOnceTheLastOneHasEnded) {
    SoundManager::PlayBoxSound(false);
    Play(30); // 0.6 s: the half-second box sound is over
    EXPECT_EQ(Effect(), nullptr);
    SoundManager::PlayOverheat(false);
    EXPECT_EQ(Effect(), overheat.get());
}

TEST_F(SoundManagerTest, ThemeAndEffectAreHeardTogether) {
    SoundManager::PlayInfoSound(false);
    SoundManager::PlayDefeatTheme();
    EXPECT_EQ(Playing(), (std::vector<const AudioClip*>{info.get(), defeat.get()}));
    // A theme replaces a theme.
    SoundManager::PlayVictoryTheme();
    EXPECT_EQ(Playing(), (std::vector<const AudioClip*>{info.get(), victory.get()}));
}

TEST_F(SoundManagerTest, AMissingClipPlaysNothingAndStopsNothing) {
    SoundManager::PlayOverheat(false);
    SoundManager::PlayDefeatTheme();
    manager->reload = nullptr;
    manager->victoryTheme = nullptr;
    SoundManager::PlayReloadSound(true);
    SoundManager::PlayVictoryTheme();
    EXPECT_EQ(Effect(), overheat.get());
    EXPECT_EQ(Theme(), defeat.get());
    EXPECT_EQ(manager->audioSource->clip, overheat);
}

// A scene without a manager, or a manager without its sources, skips every sound.
TEST_F(SoundManagerTest, WithoutAManagerOrItsSourcesEverySoundIsSkipped) {
    auto everything = [] {
        SoundManager::PlayButtonClick(true);
        SoundManager::PlayOverheat(false);
        SoundManager::PlayBoxSound(false);
        SoundManager::PlayReloadSound(true);
        SoundManager::PlayInfoSound(true);
        SoundManager::PlayVictoryTheme();
        SoundManager::PlayDefeatTheme();
    };
    manager->audioSource = nullptr;
    manager->themeAudioSource = nullptr;
    everything();
    EXPECT_TRUE(Playing().empty());

    rt.Destroy(&manager->gameObject());
    Frames(1);
    EXPECT_EQ(SoundManager::Find(), nullptr);
    const uint64_t starts = device().starts();
    everything();
    EXPECT_EQ(device().starts(), starts);
}

// The manager is looked up once and kept while it lives; once it is gone the next one in the
// scene (the next scene's own) is found.
TEST_F(SoundManagerTest, EachSceneFindsItsOwnManager) {
    EXPECT_EQ(SoundManager::Find(), manager);
    SoundManager* second = MakeManager("Later");
    EXPECT_EQ(SoundManager::Find(), manager); // kept, though the scene has two
    rt.Destroy(&manager->gameObject());
    Frames(1);
    EXPECT_EQ(SoundManager::Find(), second);
    SoundManager::PlayInfoSound(false);
    EXPECT_EQ(Hearing(second->audioSource.get()), info.get());
}

} // namespace
