// The interface click: listed buttons play the sound manager's click, forced, when a touch
// comes down on them; other buttons stay silent.
#include "ui/SoundButtonsEvent.h"

#include "UITestScene.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "sound/SoundManager.h"

using namespace uitest;

namespace {

class SoundButtonsEventTest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        // The object stays inactive until the source and both clips are assigned, so that
        // activation finds the SoundManager fully wired.
        engine::Audio::SetMasterVolume(1);
        GameObject* o = Make("Sound");
        o->SetActive(false);
        source = o->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        sound = o->AddComponent<SoundManager>();
        sound->audioSource = source;
        sound->buttonClick = click;
        sound->boxSound = box;
        o->SetActive(true);
    }
    UIButton* Button(const std::string& name, Vec2 at) {
        GameObject* o = Make(name, &manager->gameObject(), Vec3(at, 0));
        auto* b = o->AddComponent<UIButton>();
        b->size = Vec2(100, 50);
        return b;
    }
    // Answers which clip the source's current voice is playing, or null once the device has no
    // such voice. The cast is unchecked, so these tests depend on the scene running with the
    // NullAudioDevice.
    const engine::AudioClip* Heard() {
        auto& device =
            static_cast<engine::NullAudioDevice&>(rt.Service<engine::AudioWorld>().device());
        const engine::NullAudioDevice::Voice* v = device.Find(source->voice());
        return v ? v->clip.get() : nullptr;
    }
    // 8000 silent samples at 8000 a second. The contents never differ, so the tests tell click
    // from box by pointer, which is why each is a separate allocation.
    static std::shared_ptr<engine::AudioClip> Clip() {
        return std::make_shared<engine::AudioClip>(1, 8000, std::vector<int16_t>(8000, 0));
    }
    std::shared_ptr<engine::AudioClip> click = Clip(), box = Clip();
    engine::AudioSource* source = nullptr;
    SoundManager* sound = nullptr;
};

TEST_F(SoundButtonsEventTest, ListedButtonsClickOnTouchDownCuttingOffAnEffect) {
    UIButton* listed = Button("Play", {0, 0});
    Button("Other", {0, 200});
    GameObject* o = Make("Clicks");
    auto* clicks = o->AddComponent<SoundButtonsEvent>();
    clicks->buttons = {listed};
    Frame(); // subscribes before its first frame

    // Something must already be playing: the unlisted button then has to leave the box sound in
    // place, and the listed one has to replace it.
    SoundManager::PlayBoxSound(false);
    Route(0, TouchPhase::Began, {0, 200}); // not listed
    EXPECT_EQ(Heard(), box.get());
    Route(0, TouchPhase::Ended, {0, 200});

    Route(0, TouchPhase::Began, {0, 0}); // the click is forced: it cuts off the box
    EXPECT_EQ(Heard(), click.get());
    // Without this stop the click from the touch down would still be heard, and a second click on
    // release could not be told from it.
    source->Stop();
    Route(0, TouchPhase::Ended, {0, 0}); // the release clicks nothing more
    EXPECT_EQ(Heard(), nullptr);
}

TEST_F(SoundButtonsEventTest, AMissingButtonIsSkipped) {
    UIButton* listed = Button("Play", {0, 0});
    GameObject* o = Make("Clicks");
    auto* clicks = o->AddComponent<SoundButtonsEvent>();
    // The null stands first, so giving up at the missing entry, rather than passing over it, would
    // leave the real button silent.
    clicks->buttons = {nullptr, listed};
    Frame();
    Route(0, TouchPhase::Began, {0, 0});
    EXPECT_EQ(Heard(), click.get());
}

} // namespace
