// The game's scenes as a player hears them, loaded from their data and run headless on the
// null audio device: the menu's buttons click, the Dogfight's engines fade in, fall quiet while
// the game is paused and wander in pitch, and sounds are heard from the player's plane.
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/KeyCode.h"
#include "player/Player.h"
#include "sound/SoundEffectFade.h"
#include "sound/SoundManager.h"
#include "sound/SoundPitchEffect.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class SceneSoundTest : public RuntimeFixture {
protected:
    SceneSoundTest() {
        frameLength = 1.0 / 60;
        engine::Time::setTimeScale(1);
        engine::Resources::SetRoots({SKYREEL_DATA_DIR, SKYREEL_GEN_DIR});
        engine::SceneLoader::Install(rt, SKYREEL_DATA_DIR);
    }
    ~SceneSoundTest() override { engine::Time::setTimeScale(1); }

    // Loads the Dogfight and presses start on its objective card (Return, down then up).
    void StartDogfight() {
        rt.LoadFirstScene("Dogfight");
        Frames(2);
        for (auto type : {engine::InputEvent::Type::KeyDown, engine::InputEvent::Type::KeyUp}) {
            engine::InputEvent e;
            e.type = type;
            e.key = engine::KeyCode::Return;
            platform.Inject(e);
            Frames(1);
        }
    }
};

TEST_F(SceneSoundTest, MenuButtonsClickOnPress) {
    rt.LoadFirstScene("MainMenu");
    Frames(10); // the backdrop's first demo plane has started its engine
    SoundManager* sound = SoundManager::Find();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(sound->buttonClick, nullptr);
    engine::InputEvent e;
    e.type = engine::InputEvent::Type::MouseDown;
    e.position = Vec2(0, 30) + Vec2(568, 320); // the Campaign button
    platform.Inject(e);
    const uint64_t before = audio().starts();
    Frames(1);
    // The 12 ms click is over within the frame: it was started on the effects source.
    EXPECT_EQ(audio().starts(), before + 1);
    EXPECT_EQ(sound->audioSource->clip, sound->buttonClick);
}

TEST_F(SceneSoundTest, DogfightEnginesFadeInFallQuietInThePauseAndWander) {
    StartDogfight();
    Frames(150); // 2.5 s: the player's plane and the first enemies are up
    std::vector<SoundEffectFade*> fades = rt.FindObjectsOfType<SoundEffectFade>();
    std::vector<SoundEffectFade*> engines;
    for (SoundEffectFade* f : fades)
        if (f->audioSource && f->audioSource->loop) engines.push_back(f);
    ASSERT_GE(engines.size(), 2u) << "the player's plane and an enemy at least";
    // Faded in for at least a second: each at its full volume, and playing.
    for (SoundEffectFade* f : engines) {
        if (!f->started()) continue;
        SCOPED_TRACE(f->gameObject().name());
        EXPECT_TRUE(f->audioSource->isPlaying());
    }
    Frames(60);
    for (SoundEffectFade* f : engines)
        EXPECT_NEAR(f->audioSource->volume, f->volume.max, 1e-4) << f->gameObject().name();

    engine::Time::setTimeScale(0);
    Frames(90); // a second and a half paused
    for (SoundEffectFade* f : engines)
        EXPECT_NEAR(f->audioSource->volume, f->volume.min, 1e-4) << f->gameObject().name();
    engine::Time::setTimeScale(1);
    Frames(75);
    for (SoundEffectFade* f : engines)
        EXPECT_NEAR(f->audioSource->volume, f->volume.max, 1e-4) << f->gameObject().name();

    // The enemies' pitch stays within its range.
    std::vector<SoundPitchEffect*> pitches = rt.FindObjectsOfType<SoundPitchEffect>();
    ASSERT_FALSE(pitches.empty());
    for (SoundPitchEffect* p : pitches) {
        EXPECT_GE(p->audioSource->pitch, p->pitch.min - 1e-4f);
        EXPECT_LE(p->audioSource->pitch, p->pitch.max + 1e-4f);
    }
}

TEST_F(SceneSoundTest, DogfightIsHeardFromThePlayersPlane) {
    StartDogfight();
    Frames(120);
    Player* player = Player::Find();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->plane.get(), nullptr);
    engine::AudioListener* listener = rt.FindObjectOfType<engine::AudioListener>();
    ASSERT_NE(listener, nullptr);
    const engine::Vec3 d = listener->transform().position() - player->plane->position();
    EXPECT_LT(glm::length(d), 0.5f); // within a physics step's flight
    ASSERT_NE(SoundManager::Find(), nullptr);
}

} // namespace
