// The profile panel: the sound switch flips the stored setting, its picture and the master
// volume together; the medal label shows the total it can count.
#include "screens/PlayerProfileEditor.h"

#include "support/RuntimeFixture.h"
#include "text/UIText.h"

namespace {

class PlayerProfileEditorTest : public RuntimeFixture {
protected:
    void SetUp() override {
        engine::GameObject* b = Make("SoundButton");
        on = Make("On", b)->AddComponent<UIView>();
        off = Make("Off", b)->AddComponent<UIView>();
        view = b->AddComponent<UISoundButtonView>();
        view->onStateView = on;
        view->offStateView = off;
        button = b->AddComponent<UIButton>();
        button->view = view;
        engine::GameObject* m = Make("Medals");
        engine::GameObject* l = Make("Label", m);
        l->AddComponent<UITextRenderer>();
        label = l->AddComponent<UIText>();
        medals = m->AddComponent<MedalsInfo>();
        medals->label = label;
    }
    PlayerProfileEditor* MakeEditor() {
        auto* e = Make("Profile")->AddComponent<PlayerProfileEditor>();
        e->soundButton = button;
        e->medalsInfo = medals;
        Frames(1);
        return e;
    }
    UIView *on = nullptr, *off = nullptr;
    UISoundButtonView* view = nullptr;
    UIButton* button = nullptr;
    UIText* label = nullptr;
    MedalsInfo* medals = nullptr;
};

TEST_F(PlayerProfileEditorTest, ClickFlipsTheSettingThePictureAndTheVolume) {
    store().SetInt(PlayerProfileEditor::SOUND_KEY, 0);
    auto* e = MakeEditor();
    EXPECT_EQ(e->soundButtonView.get(), view);
    EXPECT_FALSE(view->onState);
    button->OnClicked();
    EXPECT_TRUE(PlayerProfileEditor::sound());
    EXPECT_TRUE(view->onState);
    EXPECT_FLOAT_EQ(engine::Audio::masterVolume(), 1);
    button->OnClicked();
    EXPECT_EQ(store().GetInt(PlayerProfileEditor::SOUND_KEY, -1), 0);
    EXPECT_FALSE(view->onState);
    EXPECT_FLOAT_EQ(engine::Audio::masterVolume(), 0);
}

TEST_F(PlayerProfileEditorTest, FreshInstallShowsSoundOnAndTheMedalsItCanCount) {
    MakeEditor();
    EXPECT_TRUE(view->onState);
    // None earned of the shipped campaign's 81 and the 20 achievements (the scene holds
    // neither: their resources are read).
    EXPECT_EQ(label->text(), "0/101");
}

TEST(MedalsInfoFormat, FillsCountAndMaximum) {
    EXPECT_EQ(MedalsInfo::Format("{0}/{1}", 7, 24), "7/24");
    EXPECT_EQ(MedalsInfo::Format("Medals {0} of {1}", 0, 3), "Medals 0 of 3");
}

} // namespace
