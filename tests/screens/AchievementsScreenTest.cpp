// The achievements screen: one card per achievement on pages, an unfinished one with its
// percentage and bar, a completed one with its title and badge; the header's count of the
// completed ones; the information dialog on a touch; the pop-up of a completion; the medal
// totals the menus show with the achievements' medals in them.
#include "screens/AchievementsScreen.h"

#include "achievements/AchievementsController.h"
#include "achievements/FragAchievement.h"
#include "engine/data/Resources.h"
#include "engine/store/KeyValueStore.h"
#include "player/Player.h"
#include "screens/AchievementDialog.h"
#include "screens/InfoDialog.h"
#include "screens/MedalsInfo.h"
#include "screens/PlayerProfileEditor.h"
#include "screens/UIAchievementButtonView.h"
#include "support/RuntimeFixture.h"
#include "text/UITextRenderer.h"
#include "ui/UIContainer.h"
#include "ui/UILinearProgressBar.h"
#include "ui/UIStatesController.h"

#include <gtest/gtest.h>

namespace {

// Cards built in code: labels without fonts keep their texts and draw nothing.
class CardsFixture : public RuntimeFixture {
protected:
    // Puts the renderer on the object first and the label second, and hands back the label. The
    // pointer is for reading and wiring only: the component belongs to the object.
    UIText* Text(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* o = Make(name, parent);
        o->AddComponent<UITextRenderer>();
        return o->AddComponent<UIText>();
    }
    // A card's view with every part: a badge of three states, the texts, the bar and the tick.
    UIAchievementButtonView* CardView(engine::GameObject* o) {
        // Each part is a child object of its own, so a test can read its visibility apart from the
        // others. The tests read parts such as icons and tick straight through these pointers, so
        // a part left out here would be a null access there.
        auto* v = o->AddComponent<UIAchievementButtonView>();
        engine::GameObject* badge = Make("Badge", o);
        // Three children give the states 0, 1 and 2. State 0 is the badge of an achievement not
        // yet earned, and the icon numbers of earned ones start at 1.
        v->icons = Add<UIIndicator>(badge, [&](UIIndicator& i) {
            for (int k = 0; k < 3; ++k)
                i.states.emplace_back(Add<UIElement>(Make("B" + std::to_string(k), badge)));
        });
        v->textProgress = Text("Progress", o);
        v->textTitle = Text("Title", o);
        v->textDescription = Text("Description", o);
        v->progressBar = Make("Bar", o)->AddComponent<UILinearProgressBar>();
        v->tick = Add<UIElement>(Make("Tick", o));
        v->normal = Add<UIElement>(Make("Normal", o));
        v->pressed = Add<UIElement>(Make("Pressed", o));
        return v;
    }
};

// The visibility of six parts of a card in one value, so that a test compares a whole look at
// once. The tests fill it by position, so changing the order of the fields changes the meaning of
// each expectation.
struct Shown {
    bool badge, progress, bar, title, tick, description;
    bool operator==(const Shown&) const = default;
};

// The order here must match the fields of Shown. The normal and pressed pictures are left out, so
// a test that cares about them asks them directly.
Shown What(const UIAchievementButtonView& v) {
    return {v.icons->show(),     v.textProgress->show(), v.progressBar->show(),
            v.textTitle->show(), v.tick->show(),         v.textDescription->show()};
}

// GoogleTest finds this by argument type and prints it when two looks differ; without it a failed
// comparison would show raw bytes. Flags print as 0 or 1.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << "badge " << s.badge << " progress " << s.progress << " bar " << s.bar << " title "
               << s.title << " tick " << s.tick << " description " << s.description;
}

class AchievementButtonViewTest : public CardsFixture {
protected:
    // The base fixture is complete before this initialiser runs, so Make and CardView can already
    // be used.
    AchievementButtonViewTest() : view(CardView(Make("Card"))) {}
    UIAchievementButtonView* view;
};

// The share is cut down to a whole percent, not rounded: 2/3 gives 66 and 0.0099 gives 0. Floats
// hold 0.7 and 0.29 slightly below their decimal values, so cutting a more precise product would
// give 69 and 28, and those two cases guard against it. 0.9999999f must stay at 99, since 100% is
// kept for a share of one, and a negative share shows as 0%.
TEST(AchievementButtonViewText, TheWholePercentNeverReachingAHundredShortOfOne) {
    const struct {
        float share;
        const char* text;
    } cases[] = {{0, "0%"},     {0.999f, "99%"},     {0.7f, "70%"},       {0.29f, "29%"},
                 {0.4f, "40%"}, {0.0099f, "0%"},     {0.9999999f, "99%"}, {1, "100%"},
                 {-0.5f, "0%"}, {2.0f / 3.0f, "66%"}};
    for (const auto& c : cases)
        EXPECT_EQ(UIAchievementButtonView::ProgressText(c.share), c.text) << c.share;
}

TEST_F(AchievementButtonViewTest, AnUnfinishedOneShowsItsProgressACompletedOneItsTitle) {
    view->SetProgress(0.45f);
    EXPECT_FALSE(view->isCompleted);
    EXPECT_EQ(view->textProgress->text(), "45%");
    EXPECT_FLOAT_EQ(view->progressBar->progress(), 0.45f);
    EXPECT_EQ(view->icons->state, 0) << "the badge of one not yet earned";
    EXPECT_EQ(What(*view), (Shown{true, true, true, false, false, true}));

    // The same view is used again on purpose: completing must take away the percentage and bar
    // that SetProgress put up, not just add the title and tick. Cards need this because one card
    // serves a different achievement on each page.
    view->SetComplete("Ace", 2);
    EXPECT_TRUE(view->isCompleted);
    EXPECT_EQ(view->textTitle->text(), "Ace");
    EXPECT_EQ(view->icons->state, 2);
    EXPECT_EQ(What(*view), (Shown{true, false, false, true, true, true}));
}

TEST_F(AchievementButtonViewTest, HiddenOrDisabledItShowsNothingAndComesBackAsItWas) {
    view->SetComplete("Ace", 2);
    // Disabling hides the parts but must not lose the content set before or during that time.
    view->Disable(true);
    EXPECT_EQ(What(*view), (Shown{false, false, false, false, false, false}));
    view->SetProgress(0.1f); // set while hidden: still nothing shown
    EXPECT_EQ(What(*view), (Shown{false, false, false, false, false, false}));
    // What comes back is the latest content, the unfinished 10%, not the completed look the card
    // had when it was disabled.
    view->Disable(false);
    EXPECT_EQ(What(*view), (Shown{true, true, true, false, false, true}));
    view->Show(false);
    EXPECT_FALSE(view->normal->show());
    view->Show(true);
    // Pressing swaps the two pictures, so the normal one must go when the pressed one comes.
    view->Press(true);
    EXPECT_TRUE(view->pressed->show());
    EXPECT_FALSE(view->normal->show());
}

// The screen over an achievements controller built here: two cards a page.
class AchievementsScreenTest : public CardsFixture {
protected:
    // The achievements exist before any screen does. A test first sets their progress and then
    // calls Screen(), so the cards and the header are filled from the values it chose.
    AchievementsScreenTest() {
        engine::GameObject* c = Make("AchievementsController");
        controller = c->AddComponent<AchievementsController>();
        const char* titles[] = {"First Kill", "Ace", "Headliner"};
        for (int i = 0; i < 3; ++i)
            controller->achievements.emplace_back(
                Add<FragAchievement>(Make(titles[i], c), [&](FragAchievement& a) {
                    a.id = std::string("game.skyreel.") + std::to_string(i);
                    a.title = titles[i];
                    a.description = std::string(titles[i]) + ": shoot some down.";
                    // Icons start at 1 because state 0 means not yet earned. The third achievement
                    // gets icon 3, which is past the last state of the badges made by CardView, so
                    // the tests leave that one uncompleted.
                    a.icon = i + 1;
                }));
    }
    // Builds the page, the controllers and the dialog, then opens the screen. Call it once, after
    // the achievements have been set up.
    void Screen() {
        engine::GameObject* pagesObject = Make("AchievementPages");
        auto* view = Add<UIContainer>(pagesObject);
        std::vector<engine::Ref<UIButton>> buttons;
        // Two buttons make two cards a page, so three achievements need two pages, the second one
        // half full.
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* b = Make("Entry" + std::to_string(i), pagesObject);
            UIAchievementButtonView* v = CardView(b);
            buttons.emplace_back(Add<UIButton>(b, [&](UIButton& button) {
                button.view = v;
                button.size = engine::Vec2(510, 88);
            }));
        }
        engine::GameObject* medalsObject = Make("Medals", pagesObject);
        header = Text("Count", medalsObject);
        auto* medals = Add<MedalsInfo>(medalsObject, [&](MedalsInfo& m) { m.label = header; });
        pages = Add<PageController>(Make("Controller"), [&](PageController& p) {
            p.id = "AchievementPages";
            p.view = view;
            p.buttons = buttons;
        });
        screen = Add<AchievementsScreen>(Make("Screen"), [&](AchievementsScreen& s) {
            s.pageController = pages;
            s.medalsInfo = medals;
        });
        // The page controller and the screen refer to each other, so this half of the link can be
        // set only once the screen exists.
        pages->dataProvider = screen;
        auto* home = Add<UIController>(Make("Home"));
        // Each state lists indices into controllers: "Main" shows number 0, home, and
        // "AchievementPages" shows number 1, the pages. The second name is the same as the page
        // controller's id, and the two should be changed together.
        Add<UIStatesController>(Make("States"), [&](UIStatesController& s) {
            s.controllers = {home, pages};
            s.states = {{"Main", {0}}, {"AchievementPages", {1}}};
        });
        // The information dialog the cards open.
        engine::GameObject* info = Make("Info");
        // The screen is given no pointer to this dialog; the tag marks the object as the
        // information dialog.
        info->setTag(InfoDialog::TAG);
        auto* card = Add<UIContainer>(Make("Card", info));
        // Starts hidden, so that a test can tell a touch opened it.
        card->setShow(false);
        dialog = Add<InfoDialog>(info, [&](InfoDialog& d) {
            d.view = card;
            d.titleText = Text("Title", &card->gameObject());
            d.dialogText = Text("Text", &card->gameObject());
        });
        // One frame passes between building the objects and opening the screen, and another before
        // a test reads the result.
        Frame();
        screen->Show();
        Frame();
    }
    // The index is a place on the current page, not the number of an achievement: on page 1,
    // Card(0) shows achievement 2. The cast relies on every button's view having been made by
    // CardView.
    UIAchievementButtonView& Card(int i) {
        return *dynamic_cast<UIAchievementButtonView*>(
            pages->buttons[static_cast<size_t>(i)]->view.get());
    }
    UIButton& Button(int i) { return *pages->buttons[static_cast<size_t>(i)]; }

    // None of these pointers owns its object. The controller is set by the constructor, the others
    // stay null until Screen() has run.
    AchievementsController* controller = nullptr;
    PageController* pages = nullptr;
    AchievementsScreen* screen = nullptr;
    InfoDialog* dialog = nullptr;
    UIText* header = nullptr;
};

TEST_F(AchievementsScreenTest, CardsShowProgressOrTitleAndTheHeaderCountsOnlyExactlyOne) {
    // Only a progress of exactly 1 counts as completed, so these three values give one out of
    // three in the header.
    controller->achievements[0]->setProgress(1);
    controller->achievements[1]->setProgress(0.999f);
    controller->achievements[2]->setProgress(0.5f);
    Screen();
    ASSERT_TRUE(pages->show());
    EXPECT_EQ(pages->pageCount, 2);
    EXPECT_EQ(header->text(), "1/3") << "0.999 is not completed";
    EXPECT_TRUE(Card(0).isCompleted);
    EXPECT_EQ(Card(0).textTitle->text(), "First Kill");
    EXPECT_EQ(Card(0).icons->state, 1);
    EXPECT_EQ(Card(0).textDescription->text(), "First Kill: shoot some down.");
    EXPECT_FALSE(Card(1).isCompleted);
    EXPECT_EQ(Card(1).textProgress->text(), "99%");
    EXPECT_EQ(Card(1).icons->state, 0);

    // Pages count from zero. With two cards a page, the first card now holds achievement 2 and the
    // second would hold achievement 3, which does not exist. The first card showed a completed
    // achievement a moment ago and must now show a percentage.
    pages->SetPage(1);
    EXPECT_EQ(Card(0).textProgress->text(), "50%");
    EXPECT_TRUE(Button(0).show());
    EXPECT_FALSE(Button(1).show()) << "no fourth achievement: its card shows nothing";
    EXPECT_FALSE(Card(1).icons->show());
    EXPECT_FALSE(Card(1).textDescription->show());
}

TEST_F(AchievementsScreenTest, TouchingACardOpensTheDialogWithItsTitleAndDescription) {
    Screen();
    EXPECT_FALSE(dialog->show());
    // The second card of the first page is achievement 1, "Ace". No progress was set for it, so
    // the dialog opens for an unfinished achievement too.
    Button(1).OnClicked();
    EXPECT_TRUE(dialog->show());
    EXPECT_EQ(dialog->titleText->text(), "Ace");
    EXPECT_EQ(dialog->dialogText->text(), "Ace: shoot some down.");
}

TEST_F(AchievementsScreenTest, WithoutAchievementsThereAreNoCards) {
    // The roots are shared by the whole program, so they are kept here and put back at the end;
    // otherwise later tests would find no resources.
    const auto roots = engine::Resources::roots();
    engine::Resources::SetRoots({}); // nor the shipped controller to make
    // The object must be gone before Screen() runs, or the screen would still find its three
    // achievements. The controller pointer must not be used after this.
    rt.DestroyImmediate(&controller->gameObject());
    Screen();
    EXPECT_EQ(screen->GetElementCount(), 0);
    EXPECT_EQ(header->text(), "0/0");
    EXPECT_FALSE(Button(0).show());
    engine::Resources::SetRoots(roots);
}

// The shipped controller, read from its template without making anything: its medals join the
// player's count and its twenty the maximum the menus show, beside the campaign's.
class AchievementMedalsTest : public CardsFixture {};

TEST_F(AchievementMedalsTest, TheShippedAchievementsPayIntoTheMedalCountAndItsMaximum) {
    EXPECT_EQ(Player::medalCount(), 0);
    // The shipped campaign's 27 combat missions of 3 medals, and the 20 achievements.
    EXPECT_EQ(Player::maxMedalCount(), 81 + 20);
    // Progress is read from the store under the achievement's id. The full 1 pays one medal, while
    // 0.8 pays nothing, so the count becomes 1.
    engine::Store().SetFloat("game.skyreel.first_kill", 1);
    engine::Store().SetFloat("game.skyreel.ace", 0.8f);
    EXPECT_EQ(Player::medalCount(), 1);
    // The pair holds the medals earned and then the maximum, 81 + 20 = 101.
    EXPECT_EQ(PlayerProfileEditor::MedalCount(), (std::pair<int, int>{1, 101}));
    EXPECT_EQ(rt.FindObjectOfType<AchievementsController>(), nullptr) << "counting made nothing";
}

// A completed achievement's pop-up reaches the scene's dialog, which shows its title.
TEST_F(AchievementMedalsTest, ACompletionShowsThePopUpOfTheScene) {
    engine::GameObject* o = Make("PopUp");
    o->setTag(AchievementDialog::TAG);
    auto* view = Add<UIContainer>(Make("Strip", o));
    auto* dialog = Add<AchievementDialog>(o, [&](AchievementDialog& d) {
        d.view = view;
        d.label = Text("Title", &view->gameObject());
    });
    // Hidden before the first frame, so that the later check can only pass if the pop-up was
    // opened by the call.
    view->setShow(false);
    Frame();
    engine::GameObject* c = Make("AchievementsController");
    auto* controller = c->AddComponent<AchievementsController>();
    auto* a = Add<FragAchievement>(Make("Ace", c), [](FragAchievement& f) {
        f.id = "ace";
        f.title = "Ace";
    });
    controller->achievements.emplace_back(a);
    Frame();
    // Adding an achievement that is not completed must not open anything by itself.
    EXPECT_FALSE(dialog->show());
    // Only the title is passed. The test never links the controller to the dialog; the dialog's
    // tag is what marks it in the scene.
    AchievementsController::ShowDialog(a->title); // as a completing kind asks for it
    EXPECT_TRUE(dialog->show());
    EXPECT_EQ(dialog->label->text(), "Ace");
}

} // namespace
