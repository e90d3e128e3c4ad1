// The dialogs: the new-plane offer, the information box, the achievement pop-ups and their
// queue, and the credits.
#include "ScreensFixture.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "screens/AchievementDialog.h"
#include "screens/AchievementDialogController.h"
#include "screens/Credits.h"
#include "screens/InfoDialog.h"
#include "screens/NewPlaneDialog.h"
#include "support/TempFolder.h"
#include "ui/UIView.h"

#include <stb_image_write.h>

namespace {

using engine::GameObject;

// Adds nothing to ScreensFixture; it gives the loose tests here a suite of their own and the
// fixtures below a common base.
class DialogsTest : public ScreensFixture {};

// One dialog on a tagged object, with two pictures on disk, two paths and three names. Index 2
// therefore has a name but no picture, which lets the tests tell the range check of the names from
// that of the paths. closes gathers the choice passed with each onClosed, in order.
class NewPlaneDialogTest : public DialogsTest {
protected:
    void SetUp() override {
        DialogsTest::SetUp();
        // Two plane pictures as texture resources of a temporary content folder.
        const std::filesystem::path root = folder.path;
        std::filesystem::create_directories(root / "Hangar");
        for (int k = 0; k < 2; ++k) {
            // Red is 0 for Plane0 and 100 for Plane1, so the two one-pixel images differ in
            // content; alpha is 255 in both. Four channels at one pixel a row give the stride of 4
            // passed below.
            const unsigned char pixel[4] = {static_cast<unsigned char>(100 * k), 0, 0, 255};
            stbi_write_png((root / "Hangar" / ("Plane" + std::to_string(k) + ".png")).c_str(), 1, 1,
                           4, pixel, 4);
        }
        // The dialog's paths are relative to this root and carry no .png, so "Hangar/Plane1"
        // stands for Hangar/Plane1.png in the temporary folder.
        engine::Resources::SetRoots({root.string()});

        GameObject* o = Make("NewPlane");
        // The static Show is given no pointer to the dialog; it goes by this tag.
        o->setTag(NewPlaneDialog::TAG);
        UIContainer* view = View("Card", o);
        GameObject* v = &view->gameObject();
        GameObject* picture = Make("Picture", v);
        picture->AddComponent<engine::MeshRenderer>()->setSharedMaterial(
            std::make_shared<engine::Material>());
        dialog = Add<NewPlaneDialog>(o, [&](NewPlaneDialog& d) {
            d.view = view;
            d.title = Label("Title", v);
            d.selectButton = Button("Select", v);
            d.cancelButton = Button("Cancel", v);
            d.picture = picture->AddComponent<UIView>();
            d.paths = {"Hangar/Plane0", "Hangar/Plane1"};
            d.names = {"Kestrel", "Magpie", "Bulldog"};
        });
        // A second state, so that a test can move the states away from the dialog and see its view
        // go.
        stats = Make("Statistics")->AddComponent<UIController>();
        stats->view = View("StatisticsView");
        states = States({{"NewPlaneDialog", dialog}, {"Statistics", stats}});
        dialog->onClosed.Subscribe(
            nullptr, 7, [this](NewPlaneDialog&, bool selected) { closes.push_back(selected); });
        Frame();
    }
    void TearDown() override {
        // The roots are set through a static call and would otherwise still name this fixture's
        // folder in the next test. TearDown runs before the folder member is destroyed, so the
        // roots are cleared while it still exists.
        engine::Resources::SetRoots({});
        DialogsTest::TearDown();
    }
    skyreel_test::TempFolder folder;
    NewPlaneDialog* dialog = nullptr;
    UIController* stats = nullptr;
    UIStatesController* states = nullptr;
    std::vector<bool> closes;
};

TEST_F(NewPlaneDialogTest, ShowLoadsThePlanesPictureAndNameAndNamesItsState) {
    // The index picks from both lists at once: 1 gives the path Hangar/Plane1 and the name Magpie.
    // Show hands back the dialog it found.
    EXPECT_EQ(NewPlaneDialog::Show(1), dialog);
    EXPECT_EQ(Names(*states).back(), "NewPlaneDialog");
    EXPECT_EQ(dialog->title->text(), "Magpie");
    // The expected texture is loaded anew by the same path, so this also needs two loads of one
    // path to compare equal.
    EXPECT_EQ(dialog->picture->texture(),
              engine::Resources::LoadAsset<engine::Texture>("Hangar/Plane1"));
}

TEST_F(NewPlaneDialogTest, AnIndexBeyondTheListsKeepsThePreviousPictureAndTitle) {
    NewPlaneDialog::Show(1);
    // Kept from index 1, so that a later change of picture would show as a difference.
    const auto picture = dialog->picture->texture();
    // Index 2 is inside the three names but past the two paths. The title changes and the picture
    // stays, so each list has to be checked against its own length.
    dialog->LoadPicture(2); // a name, no picture
    EXPECT_EQ(dialog->title->text(), "Bulldog");
    EXPECT_EQ(dialog->picture->texture(), picture);
    dialog->LoadPicture(9);
    // A negative index is out of range like one past the end: both title and picture stay as index
    // 2 left them.
    dialog->LoadPicture(-1);
    EXPECT_EQ(dialog->title->text(), "Bulldog");
    EXPECT_EQ(dialog->picture->texture(), picture);
}

TEST_F(NewPlaneDialogTest, SelectCancelAndTheBackKeyCloseWithTheirChoiceAndLeaveTheStateAlone) {
    NewPlaneDialog::Show(0);
    // None of the three ways out hides the dialog, so one showing can take a select, a cancel and
    // a back key in a row. They report true, false and false: the back key counts as a cancel.
    dialog->selectButton->OnClicked();
    dialog->cancelButton->OnClicked();
    Frame();
    BackKey();
    EXPECT_EQ(closes, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(dialog->show()) << "the caller shows what comes next";
    // Naming another state is what finally hides the dialog's view.
    states->Show("Statistics");
    EXPECT_FALSE(dialog->show());
}

// The scene holds no tagged dialog here. The lookups that return a pointer must give null, and the
// achievement call, which returns nothing to check, must simply come back.
TEST_F(DialogsTest, WithoutTheTaggedObjectsTheStaticShowsFindNothing) {
    EXPECT_EQ(NewPlaneDialog::Show(0), nullptr);
    EXPECT_EQ(InfoDialog::Show("Ace", "Shoot down five."), nullptr);
    AchievementDialog::Show("First Kill"); // nothing to show it on: nothing happens
    EXPECT_EQ(Credits::Find(), nullptr);
}

// No UIStatesController is built here: unlike the new-plane dialog, this one shows its view
// without one and hides it itself when closed.
class InfoDialogTest : public DialogsTest {
protected:
    void SetUp() override {
        DialogsTest::SetUp();
        GameObject* o = Make("Info");
        o->setTag(InfoDialog::TAG);
        UIContainer* view = View("Card", o);
        GameObject* v = &view->gameObject();
        dialog = Add<InfoDialog>(o, [&](InfoDialog& d) {
            d.view = view;
            d.titleText = Label("Title", v);
            d.dialogText = Label("Text", v);
            d.closeButton = Button("Close", v);
        });
        // The visibility is read inside the callback because that is the one moment when the order
        // of event and hiding can be seen; after the click the view is hidden either way.
        dialog->onClosed.Subscribe(nullptr, 8, [this](InfoDialog& d) {
            ++closed;
            shownWhenClosed = d.show();
        });
        Frame();
    }
    InfoDialog* dialog = nullptr;
    int closed = 0;
    bool shownWhenClosed = false;
};

TEST_F(InfoDialogTest, ShowSetsBothTextsAndShowsItsOwnView) {
    EXPECT_EQ(InfoDialog::Show("Ace", "Shoot down five enemy planes."), dialog);
    EXPECT_TRUE(dialog->show());
    EXPECT_EQ(dialog->titleText->text(), "Ace");
    EXPECT_EQ(dialog->dialogText->text(), "Shoot down five enemy planes.");
}

TEST_F(InfoDialogTest, TheBackKeyClosesItExactlyAsTheCloseButtonDoes) {
    InfoDialog::Show("Ace", "");
    Frame();
    dialog->closeButton->OnClicked();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(shownWhenClosed) << "onClosed comes before the hiding";
    EXPECT_FALSE(dialog->show());
    // Shown a second time, so that the key is tried on an open dialog and the count can go from 1
    // to 2.
    InfoDialog::Show("Ace", "");
    Frame();
    BackKey();
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(shownWhenClosed);
    EXPECT_FALSE(dialog->show());
    // A press on the hidden dialog must not raise onClosed again, or its listeners would run for a
    // dialog nobody has open.
    BackKey();
    EXPECT_EQ(closed, 2) << "closed, it hears the key no more";
}

// SetUp builds the strip without a queue and runs no frame. A test that wants titles to wait their
// turn calls WithQueue first and then runs its first frame; one that doesn't gets pop-ups that
// replace each other.
class AchievementPopUpTest : public DialogsTest {
protected:
    void SetUp() override {
        DialogsTest::SetUp();
        GameObject* o = Make("Achievement");
        o->setTag(AchievementDialog::TAG);
        UIContainer* view = View("Strip", o);
        label = Label("Title", &view->gameObject());
        // The dialog is its own view, as a pop-up's controller and strip are one object.
        dialog = Add<AchievementDialog>(o, [&](AchievementDialog& d) {
            d.view = view;
            d.label = label;
        });
    }
    // Puts the controller on the strip's own object and points it at the dialog. Both tests that
    // use it call it before their first Frame.
    void WithQueue() {
        Add<AchievementDialogController>(
            &dialog->gameObject(),
            [&](AchievementDialogController& c) { c.achievementDialog = dialog; });
    }
    // What the strip shows over `seconds` of frames, one entry per change.
    std::vector<std::string> Watch(double seconds) {
        std::vector<std::string> seen;
        // No title in these tests is "?", so the first frame is always recorded, even when the
        // strip is hidden.
        std::string last = "?";
        // Counts on 60 frames a second: 0.5 s is 30 frames. With another frameLength the watched
        // time would no longer match the argument.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frame();
            // A hidden strip reads as blank whatever its label still holds, so hiding enters the
            // list as a change of its own.
            const std::string now = dialog->show() ? label->text() : "";
            if (now != last) seen.push_back(now);
            last = now;
        }
        return seen;
    }
    AchievementDialog* dialog = nullptr;
    UIText* label = nullptr;
};

// A fake achievement: three complete in the same frame.
TEST_F(AchievementPopUpTest, ThreeAchievementsAtOnceShowThreePopUpsInARowASecondEach) {
    WithQueue();
    Frame();
    for (const char* title : {"First Kill", "Ace", "Strike!"})
        AchievementDialog::Show(title);
    const double start = engine::Time::realtimeSinceStartup();
    std::vector<double> changes;
    // Read straight after the three calls, before a frame runs. The first title must already be on
    // the label by now, or its arrival would count as a fourth change below.
    std::string last = label->text();
    // Four seconds of frames, one more than three pop-ups need, so a pop-up shown twice would be
    // caught.
    for (int i = 0; i < 4 * 60; ++i) {
        Frame();
        const std::string now = dialog->show() ? label->text() : "";
        if (now != last) changes.push_back(engine::Time::realtimeSinceStartup() - start);
        last = now;
    }
    ASSERT_EQ(changes.size(), 3u) << "Ace, Strike!, then nothing";
    // The tolerance of 0.05 s is three frames at 60 a second; the change is noticed at the end of
    // the frame in which it happens.
    EXPECT_NEAR(changes[0], 1.0, 0.05);
    EXPECT_NEAR(changes[1], 2.0, 0.05);
    EXPECT_NEAR(changes[2], 3.0, 0.05);
    EXPECT_FALSE(dialog->show());
    EXPECT_TRUE(rt.FindObjectOfType<AchievementDialogController>()->queue.empty());
}

TEST_F(AchievementPopUpTest, WithoutAQueueAPopUpShowsAtOnceOverTheOneBefore) {
    Frame();
    AchievementDialog::Show("First Kill");
    EXPECT_EQ(Watch(0.5), (std::vector<std::string>{"First Kill"}));
    AchievementDialog::Show("Ace");
    // The second title replaces the first at once rather than waiting. Watching 1.2 s outlasts a
    // one-second pop-up, so its hiding is recorded as the closing blank.
    EXPECT_EQ(Watch(1.2), (std::vector<std::string>{"Ace", ""}));
}

TEST_F(AchievementPopUpTest, PopUpsKeepCountingWhileTheGameIsPaused) {
    WithQueue();
    Frame();
    engine::Time::setTimeScale(0);
    AchievementDialog::Show("Matinee Regular");
    EXPECT_EQ(Watch(1.3), (std::vector<std::string>{"Matinee Regular", ""}));
    // The time scale is set through a static call, so it is put back by hand. EXPECT_EQ does not
    // end the test, so this runs even when the check above has failed.
    engine::Time::setTimeScale(1);
}

TEST_F(DialogsTest, TheCreditsNameTheirStateAndGiveTheirExitButton) {
    auto* credits = Add<Credits>(Make("Credits"), [&](Credits& c) {
        c.view = View("Card");
        c.exitButton = Button("Exit", &c.view->gameObject());
    });
    UIStatesController* states = States({{"Credits", credits}});
    Frame();
    ScenarioCredits* asked = ScenarioCredits::Find();
    // Found through the interface the missions use, yet it must be the very component made above.
    // ASSERT rather than EXPECT, because the pointer is used on the next line.
    ASSERT_EQ(asked, credits);
    EXPECT_EQ(asked->GetExitButton(), credits->exitButton.get());
    asked->Show();
    EXPECT_EQ(Names(*states).back(), "Credits");
    EXPECT_TRUE(credits->show());
}

} // namespace
