// The campaign screen: one film-frame button per mission record with its number, medals and
// padlock; clicks load open missions; the page's reel title and the medal total.
#include "screens/CampaignScreen.h"

#include "../missions/ChainedCampaign.h"
#include "core/Game.h"
#include "engine/data/Resources.h"
#include "missions/CampaignData.h"
#include "missions/MissionLoader.h"
#include "screens/UIMissionButtonView.h"
#include "support/RuntimeFixture.h"
#include "ui/UIStatesController.h"

namespace {

using Status = MissionData::Status;

// A test builds its campaign first, changes the records it cares about, and then calls Screen(),
// which fills the buttons from them. Later changes to a record need another SetPage to be seen.
class CampaignScreenTest : public RuntimeFixture {
protected:
    CampaignScreenTest() {
        rt.buildList = {"Boot", "MainMenu", "Campaign"};
        // Stands in for building scenes: it notes the name and reports success, so a click on a
        // mission can be checked without making the mission.
        rt.SetSceneBuilder([&](const std::string& name, engine::Runtime&) {
            loaded.push_back(name);
            return true;
        });
        rt.LoadFirstScene("MainMenu");
        // Drops the entry left by the first scene, so that loaded holds only what the test itself
        // caused.
        loaded.clear();
    }

    // `n` chained records, the first `open` of them always open; the last is the credits.
    CampaignData* Campaign(int n, int open = 1) { return ChainedCampaign(rt, n, open); }

    UIText* Text(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* o = Make(name, parent);
        o->AddComponent<UITextRenderer>();
        return o->AddComponent<UIText>();
    }

    // A mission button with its frame, number, padlock and three medal slots.
    UIButton* MissionButton(int i) {
        // The button is made under view, so Screen() must set view before it calls this.
        engine::GameObject* b = Make("Button" + std::to_string(i), view);
        auto* v = b->AddComponent<UIMissionButtonView>();
        v->normal = Add<UIElement>(Make("Normal", b));
        v->pressed = Add<UIElement>(Make("Pressed", b));
        v->text = Text("Number", b);
        v->locker = Add<UIElement>(Make("Locker", b));
        for (int k = 0; k < 3; ++k) {
            engine::GameObject* slot = Make("Medal" + std::to_string(k), b);
            // Each slot has an empty and a full picture. Whether the medal is earned is the
            // toggle's selected flag, which is separate from whether the slot is shown at all.
            v->medals.emplace_back(Add<UIToggle>(slot, [&](UIToggle& t) {
                t.normalState = Add<UIElement>(Make("Empty", slot));
                t.selectedState = Add<UIElement>(Make("Full", slot));
            }));
        }
        return Add<UIButton>(b, [&](UIButton& button) {
            button.view = v;
            button.size = engine::Vec2(120, 90);
        });
    }

    // Pages of seven buttons under a states controller, opened on the campaign state.
    void Screen(CampaignData* campaign) {
        (void)campaign;
        // Must come first, since the buttons, the medal label and the title all hang under it.
        view = Make("Pages");
        auto* viewElement = Add<UIContainer>(view);
        std::vector<engine::Ref<UIButton>> buttons;
        for (int i = 0; i < 7; ++i)
            buttons.emplace_back(MissionButton(i));
        engine::GameObject* medalsObject = Make("Medals", view);
        medalsLabel = Text("Label", medalsObject);
        auto* medals = Add<MedalsInfo>(medalsObject, [&](MedalsInfo& m) { m.label = medalsLabel; });
        title = Text("Title", view);
        pages = Add<PageController>(Make("Controller"), [&](PageController& p) {
            p.id = "Campaign";
            p.view = viewElement;
            p.buttons = buttons;
            p.dataProvider = nullptr;
        });
        screen = Add<CampaignScreen>(Make("Screen"), [&](CampaignScreen& s) {
            s.pageController = pages;
            s.medalsInfo = medals;
            s.pageTitle = title;
            // Fewer titles than some campaigns have pages, which lets a test check what a page
            // beyond the list shows.
            s.pageTitles = {"Reel One", "Reel Two"};
        });
        // Set late because the page controller is made before the screen that provides its data.
        pages->dataProvider = screen;
        auto* home = Add<UIController>(Make("Home"));
        states = Add<UIStatesController>(Make("States"), [&](UIStatesController& s) {
            // The indices point into controllers: 0 is home and 1 the mission pages.
            s.controllers = {home, pages};
            s.states = {{"Main", {0}}, {"Campaign", {1}}};
        });
        // The frame comes before Show() and none follows it, so the tests read what opening the
        // screen does at once.
        Frame();
        screen->Show();
    }
    // Takes the place on the current page, not the record: with seven buttons a page, View(1) on
    // page 1 is record 8. The cast relies on the views made by MissionButton.
    UIMissionButtonView& View(int i) {
        return *dynamic_cast<UIMissionButtonView*>(
            pages->buttons[static_cast<size_t>(i)]->view.get());
    }
    UIButton& Button(int i) { return *pages->buttons[static_cast<size_t>(i)]; }
    // Counts the selected toggles, whether or not they are visible.
    int Medals(int i) {
        int n = 0;
        for (auto& m : View(i).medals)
            n += m->selected ? 1 : 0;
        return n;
    }

    // Names of the scenes asked for, in order.
    std::vector<std::string> loaded;
    engine::GameObject* view = nullptr;
    PageController* pages = nullptr;
    CampaignScreen* screen = nullptr;
    UIStatesController* states = nullptr;
    UIText* medalsLabel = nullptr;
    UIText* title = nullptr;
};

TEST_F(CampaignScreenTest, ButtonsShowNumberMedalsAndPadlockByStatus) {
    // Ten records with the credits last leave nine missions, so seven buttons a page give two
    // pages. Records 0 and 1 are always open.
    CampaignData* c = Campaign(10, 2);
    // The record numbers stay below 7, so each one is also the button's place on the first page.
    // Record 1 is missing because the end of the test uses it for the locked look.
    struct Case {
        int record;
        Status status;
        int medals;
        bool locked;
    } cases[] = {{0, Status::Close, 0, false}, // always open
                 {2, Status::Open, 0, false},   {3, Status::Done, 0, false},
                 {4, Status::Good, 1, false},   {5, Status::Great, 2, false},
                 {6, Status::Awesome, 3, false}};
    for (const Case& k : cases)
        c->record(k.record)->setStatus(k.status);
    Screen(c);
    ASSERT_TRUE(pages->show());
    EXPECT_EQ(pages->pageCount, 2) << "nine missions (the credits are not shown) on 7 a page";
    for (const Case& k : cases) {
        SCOPED_TRACE(k.record);
        // Records count from zero and the labels from one, so record 2 reads "3".
        EXPECT_EQ(View(k.record).text->text(), std::to_string(k.record + 1));
        EXPECT_EQ(Medals(k.record), k.medals);
        EXPECT_EQ(Button(k.record).disable(), k.locked);
        EXPECT_TRUE(View(k.record).text->show());
        EXPECT_FALSE(View(k.record).locker->show());
        for (auto& m : View(k.record).medals)
            EXPECT_TRUE(m->show());
    }
    // Mission 2 is open but closed by status, always-open off: locked, padlock, no medals.
    EXPECT_TRUE(Button(1).disable() == false) << "the first two are always open";
    c->record(1)->alwaysOpen = false;
    // The page is already open, but setting it again fills its buttons anew from the changed
    // record.
    pages->SetPage(0);
    EXPECT_TRUE(Button(1).disable());
    EXPECT_TRUE(View(1).locker->show());
    EXPECT_FALSE(View(1).text->show());
    for (auto& m : View(1).medals)
        EXPECT_FALSE(m->show()) << "no medal slots under the padlock";
    EXPECT_TRUE(View(1).normal->show()) << "the frame is still there";
}

TEST_F(CampaignScreenTest, DebugModeOpensEveryMissionAndHiddenRecordsKeepTheirSlot) {
    // Only the first record is always open, so the others on this page can be open only through
    // debug mode.
    CampaignData* c = Campaign(10);
    // The record is hidden but still takes up place 3 on the page. Were it skipped, the button
    // after it would show the wrong mission for its number.
    c->record(3)->hidden = true;
    Game::setDebugMode(true);
    Screen(c);
    for (int i : {0, 1, 2, 4, 5, 6})
        EXPECT_FALSE(Button(i).disable()) << i;
    EXPECT_FALSE(Button(3).show()) << "a hidden record's button is hidden";
    EXPECT_EQ(View(4).text->text(), "5") << "the next button keeps the record's number";
}

TEST_F(CampaignScreenTest, ClickingAnOpenMissionLoadsItAndPagesNameTheirReel) {
    // Seventeen records less the credits are 16 missions of three medals, so the maximum is 48.
    // Awesome pays three and Good one, while Open pays nothing, which makes the 4 in the label.
    CampaignData* c = Campaign(17, 1);
    c->record(8)->setStatus(Status::Open);
    c->record(9)->setStatus(Status::Awesome);
    c->record(10)->setStatus(Status::Good);
    Screen(c);
    EXPECT_EQ(medalsLabel->text(), "4/48") << "16 counted missions";
    EXPECT_EQ(title->text(), "Reel One");
    // The third page has no title of its own, since the screen was given only two.
    pages->SetPage(2);
    EXPECT_EQ(title->text(), "Reel Two") << "a page past the titles keeps the last";
    // The second page starts at record 7, so its second button is record 8, labelled "9".
    pages->SetPage(1);
    EXPECT_EQ(title->text(), "Reel Two");
    EXPECT_EQ(View(1).text->text(), "9");
    // The click stores the chosen mission at once, but the scene changes only when the frame ends.
    // That is why the mission is checked before Frame() and the loaded scene after it.
    Button(1).OnClicked();
    EXPECT_EQ(MissionLoader::mission(), 8);
    ASSERT_EQ(loaded.size(), 0u) << "the load starts at the frame's end";
    Frame();
    EXPECT_EQ(loaded, std::vector<std::string>{"Campaign"});
}

TEST_F(CampaignScreenTest, NoCampaignGivesNoMissions) {
    // Kept and put back at the end, because the roots are shared with the tests that run later.
    const auto roots = engine::Resources::roots();
    engine::Resources::SetRoots({}); // nor the shipped one to fall back on
    Screen(nullptr);
    // With no campaign the screen must count zero missions and hide its buttons rather than fail.
    EXPECT_EQ(screen->GetElementCount(), 0);
    EXPECT_EQ(medalsLabel->text(), "0/0");
    EXPECT_FALSE(Button(0).show());
    engine::Resources::SetRoots(roots);
}

TEST_F(CampaignScreenTest, TheTutorialEarnsNoMedalsSoTheMaximumLeavesItOut) {
    // Of 29 records the credits never count. Without the tutorial 27 remain, 27 * 3 = 81; with it
    // 28, which is 84.
    CampaignData* c = Campaign(29, 2);
    c->record(0)->earnsMedals = false;
    EXPECT_EQ(c->GetMaxMedalCount(), 81) << "27 scored missions: the credits and the tutorial out";
    // Asked again on the same campaign, so the maximum has to follow the flag and not a total
    // worked out earlier.
    c->record(0)->earnsMedals = true;
    EXPECT_EQ(c->GetMaxMedalCount(), 84);
}

} // namespace
