// Screens: states and their history, the stack navigator, pages of entries.
#include "UITestScene.h"
#include "engine/core/FieldCodecs.h"
#include "engine/store/KeyValueStore.h"
#include "ui/PageController.h"
#include "ui/UINavigationController.h"
#include "ui/UIStatesController.h"

using namespace uitest;
using Strings = std::vector<std::string>;

namespace {

// Drives the screen controllers through small built scenes and checks which views are visible, in
// which order the appear and disappear hooks run, and what history is left. Logging screens append
// each hook call to the list this pointer aims at, and the fixture sets it in SetUp and clears it
// in TearDown. A test builds screens and a states controller, acts on them, then compares calls,
// visibility and state names. The page tests add a provider that records which button received
// which entry, and they turn pages through direct calls, routed touches, keys and pad buttons.
std::vector<std::string>* g_calls = nullptr;

// Each hook writes the object's name and the hook's name, for example "S0.willAppear", so one list
// shows the order of calls across several screens.
class LoggingController : public UIController {
    SKY_COMPONENT(LoggingController, UIController)
    void ViewWillAppear() override { Log("willAppear"); }
    void ViewDidAppear() override { Log("didAppear"); }
    void ViewWillDisappear() override { Log("willDisappear"); }
    void ViewDidDisappear() override { Log("didDisappear"); }
    void Log(const std::string& what) {
        // The pointer is null outside the span between SetUp and TearDown, so hooks that run then
        // are dropped instead of written through a null pointer.
        if (g_calls) g_calls->push_back(gameObject().name() + "." + what);
    }
};

// Entries 0..count-1; remembers which button got which entry.
class CountingProvider : public PageDataProvider {
    SKY_COMPONENT(CountingProvider, PageDataProvider)
    int count = 0;
    // Pairs of button name and entry index in the order they were handed over. Opening a page
    // controller already adds records, so a test that cares about a later page clears this first.
    std::vector<std::pair<std::string, int>> filled;
    int GetElementCount() override { return count; }
    void SetElementWithIndex(UIElement* e, int index) override {
        // Showing a filled button is done here by the provider, while hiding the buttons left
        // without an entry is expected of the page controller.
        e->setShow(true);
        filled.push_back({e->gameObject().name(), index});
    }
};

} // namespace

// The unnamed namespace is closed above and reopened below so that these two expand at file scope.
// The classes can still be named here because this is the same translation unit.
SKY_REFLECT(LoggingController) {}
SKY_REFLECT(CountingProvider) {}

namespace {

class UIControllerTest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        // Set after the base SetUp and cleared before the base TearDown, so hooks that run while
        // the scene is prepared or taken down stay out of the log.
        g_calls = &log;
    }
    void TearDown() override {
        g_calls = nullptr;
        UITestScene::TearDown();
    }
    // Builds a controller and its view on two separate objects. The view starts hidden, so the
    // first appearance is a real change, and it is assigned in the setup callback so that it
    // belongs to the creation step.
    LoggingController* Screen(const std::string& name) {
        GameObject* viewObject = Make(name + "View");
        auto* view = Add<UIElement>(viewObject);
        view->setShow(false);
        return Add<LoggingController>(Make(name), [&](LoggingController& c) { c.view = view; });
    }
    // Controllers S0..S3; states Default {0}, A {0, 1}, B {1, 2}.
    UIStatesController* States(int defaultIndex = 0) {
        // Appends without clearing, so a second call in one test gives eight screens with repeated
        // names. The indexes 0 to 2 used by the states still mean the first ones, because the
        // controllers are copied in list order.
        for (int i = 0; i < 4; ++i)
            screens.push_back(Screen("S" + std::to_string(i)));
        return Add<UIStatesController>(Make("States"), [&](UIStatesController& s) {
            for (auto* c : screens)
                s.controllers.push_back(c);
            // A and B share S1, which lets a test see a screen that stays up through a switch. S3
            // belongs to no state and has to stay hidden throughout.
            s.states = {{"Default", {0}}, {"A", {0, 1}}, {"B", {1, 2}}};
            s.defaultStateIndex = defaultIndex;
        });
    }
    // One flag per screen in creation order, so {true, false, false, false} means that S0 alone is
    // visible.
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (auto* c : screens)
            out.push_back(c->show());
        return out;
    }
    // Lists the history oldest first: Default, then A, then B after two calls to Show.
    std::vector<std::string> Names(const UIStatesController& s) const {
        std::vector<std::string> out;
        for (auto& st : s.stackStates)
            out.push_back(st.name);
        return out;
    }
    std::vector<LoggingController*> screens;
};

TEST_F(UIControllerTest, DefaultStateIsShownWhenCreated) {
    UIStatesController* s = States();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
    // No Show call was made, so these two hooks come from creation alone. S1 to S3 must log
    // nothing, since they neither appear nor disappear.
    EXPECT_EQ(Take(), (Strings{"S0.willAppear", "S0.didAppear"}));
    EXPECT_EQ(screens[0]->rootControler.get(), s);
}

TEST_F(UIControllerTest, SwitchingStatesTouchesOnlyControllersThatChange) {
    UIStatesController* s = States();
    s->Show("A");
    // Throws away the calls from creation and from the step to A, so the comparison below covers
    // the step from A to B alone.
    Take();
    s->Show("B");
    // A is {0, 1} and B is {1, 2}: S0 leaves, S2 arrives and S1 gets no hook at all. The leaving
    // screen finishes both its hooks before the arriving one starts.
    EXPECT_EQ(Take(),
              (Strings{"S0.willDisappear", "S0.didDisappear", "S2.willAppear", "S2.didAppear"}));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, false}));
}

TEST_F(UIControllerTest, HistoryGoesBackOneStateAtATimeAndStopsAtTheDefault) {
    UIStatesController* s = States();
    s->Show("A");
    // An index picks from the list of states just as a name does; 2 is B.
    s->Show(2);
    EXPECT_EQ(Names(*s), (Strings{"Default", "A", "B"}));
    s->Back();
    EXPECT_EQ(Names(*s), (Strings{"Default", "A"}));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));
    s->Back();
    EXPECT_EQ(Names(*s), (Strings{"Default"}));
    // The default is the last entry left, so this Back must neither remove it nor hide S0.
    s->Back();
    EXPECT_EQ(Names(*s), (Strings{"Default"}));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(UIControllerTest, BackOnAnEmptyHistoryShowsTheDefault) {
    UIStatesController* s = States();
    // Emptying the list by hand removes even the default entry, so Back has nothing to return to
    // and must put the default back itself.
    s->stackStates.clear();
    s->Back();
    EXPECT_EQ(Names(*s), (Strings{"Default"}));
}

TEST_F(UIControllerTest, UnknownStatesAreIgnored) {
    UIStatesController* s = States();
    s->Show("Nowhere");
    // There are three states, so 3 is the first index past the end, and -1 below lies under the
    // range. Neither may add an entry to the history.
    s->Show(3);
    s->Show(-1);
    EXPECT_EQ(Names(*s), (Strings{"Default"}));
}

TEST_F(UIControllerTest, DefaultStateIndexOutOfRangeIsADataError) {
    for (int bad : {3, -1}) {
        // Creation with a bad index must survive too: no default can be shown, so the history
        // starts empty and is still empty after Back.
        UIStatesController* s = States(bad);
        std::vector<std::string> problems;
        // The validator adds its messages to the list it is given, so a fresh list for each index
        // makes the count of one meaningful.
        UIStatesController::StaticType().validate(*s, problems);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0],
                  "defaultStateIndex: " + std::to_string(bad) + " names no state (there are 3)");
        s->Back(); // shows nothing, breaks nothing
        EXPECT_TRUE(s->stackStates.empty());
    }
    std::vector<std::string> problems;
    // 2 is the last valid index for three states, the other side of the limit that 3 crosses
    // above.
    UIStatesController::StaticType().validate(*States(2), problems);
    EXPECT_TRUE(problems.empty());
}

TEST_F(UIControllerTest, NavigationPushAndPop) {
    auto* nav = Add<UINavigationController>(Make("Nav"));
    auto* a = Screen("A");
    auto* b = Screen("B");
    nav->Push(a);
    nav->Push(b);
    EXPECT_FALSE(a->show());
    // Being covered by b does more than hide a: it also takes away the link to the navigator, so
    // the root is null while b is on top.
    EXPECT_EQ(a->rootControler.get(), nullptr);
    EXPECT_EQ(nav->activeController(), b);
    // Popping b uncovers a, which must be shown again without a new Push.
    nav->Pop();
    EXPECT_TRUE(a->show());
    EXPECT_FALSE(b->show());
    nav->Pop();
    nav->Pop(); // empty: nothing
    EXPECT_EQ(nav->activeController(), nullptr);
}

// --- pages

class PageControllerTest : public UIControllerTest {
protected:
    void SetUp() override {
        UIControllerTest::SetUp();
        // The page controller saves its page under its id. Resetting the store before and after
        // each test keeps a page saved by one test from deciding where another one opens.
        engine::SetStore(nullptr);
    }
    void TearDown() override {
        engine::SetStore(nullptr);
        UIControllerTest::TearDown();
    }
    UIButton* Button(const std::string& name, Vec2 at) {
        // The button hangs under the manager's object so that routed touches can reach it. At 40
        // units wide it covers 20 to each side of its centre, well clear of neighbours 100 apart.
        return Add<UIButton>(Make(name, &manager->gameObject()), [&](UIButton& b) {
            b.size = Vec2(40, 40);
            b.transform().setPosition(Vec3(at, 0));
        });
    }
    // Six entry buttons along y = 0; arrows and back above them.
    PageController* Pages(int entries, const std::string& id = "Campaign") {
        // Each call makes a new provider and overwrites the member, so after several calls
        // provider belongs to the latest page controller.
        provider = Add<CountingProvider>(Make("Provider"),
                                         [&](CountingProvider& p) { p.count = entries; });
        auto* view = Add<UIElement>(Make("PagesView"));
        view->setShow(false);
        PageController* pc = Add<PageController>(Make("Pages"), [&](PageController& c) {
            c.id = id;
            c.view = view;
            // Centres run from -250 to 250 in steps of 100; button 3 sits at 3 * 100 - 250 = 50,
            // the point the click test uses. Six buttons also make six entries a page, on which
            // the expected numbers below rest.
            for (int i = 0; i < 6; ++i)
                c.buttons.push_back(Button("E" + std::to_string(i), {i * 100.0f - 250, 0}));
            c.leftButton = Button("Left", {-300, 200});
            c.rightButton = Button("Right", {300, 200});
            c.backButton = Button("Back", {0, 250});
            c.dataProvider = provider;
        });
        Frame(); // Start wires the buttons
        return pc;
    }
    // Opens the pages directly with null, so tests that use this need no states controller around
    // them.
    void Open(PageController* pc) { pc->Appear(nullptr); }
    // A click is a whole touch: Began and Ended with the same id at the same point.
    void Click(Vec2 at) {
        Route(0, TouchPhase::Began, at);
        Route(0, TouchPhase::Ended, at);
    }
    CountingProvider* provider = nullptr;
};

TEST_F(PageControllerTest, PageCountRoundsUp) {
    struct Case {
        int entries, pages;
    };
    // At six a page, 13 entries fill two pages and put one entry on a third, 12 fill two exactly,
    // and none give zero pages, not one empty page.
    for (Case c : {Case{13, 3}, Case{12, 2}, Case{1, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.entries);
        // A separate id for each case keeps the page saved by one case from being read by the
        // next.
        PageController* pc = Pages(c.entries, "K" + std::to_string(c.entries));
        Open(pc);
        EXPECT_EQ(pc->pageCount, c.pages);
    }
}

TEST_F(PageControllerTest, NoEntriesMeansSetPageDoesNothing) {
    PageController* pc = Pages(0);
    Open(pc);
    // With zero pages even page 0 is out of range, so neither the provider nor the store may be
    // touched.
    pc->SetPage(0);
    EXPECT_TRUE(provider->filled.empty());
    EXPECT_FALSE(engine::Store().HasKey("Campaign"));
    for (auto& b : pc->buttons)
        EXPECT_FALSE(b->show()) << "every entry button is past the end";
    EXPECT_FALSE(pc->leftButton->show());
    EXPECT_FALSE(pc->rightButton->show());
}

TEST_F(PageControllerTest, ArrowsFollowThePage) {
    PageController* pc = Pages(13);
    Open(pc);
    auto shown = [&](const char* name) { return rt.Find(name)->GetComponent<UIButton>()->show(); };
    // Thirteen entries make pages 0 to 2. The left arrow is missing on the first page and the
    // right one on the last, while page 1 has both.
    EXPECT_FALSE(shown("Left"));
    EXPECT_TRUE(shown("Right"));
    pc->SetPage(1);
    EXPECT_TRUE(shown("Left"));
    EXPECT_TRUE(shown("Right"));
    pc->SetPage(2);
    EXPECT_TRUE(shown("Left"));
    EXPECT_FALSE(shown("Right"));
    // The page is saved under the controller's id as it is set. The fallback of -1 is no valid
    // page, so it can't be mistaken for a saved one.
    EXPECT_EQ(engine::Store().GetInt("Campaign", -1), 2);
    pc->SetPage(3); // beyond the last page: nothing
    pc->SetPage(-1);
    EXPECT_EQ(pc->page(), 2);
}

TEST_F(PageControllerTest, EntriesPastTheEndAreHiddenNotHandedToTheProvider) {
    PageController* pc = Pages(13);
    Open(pc);
    // Opening has already filled page 0, so those records are dropped before the last page is
    // tested.
    provider->filled.clear();
    pc->SetPage(2);
    // Page 2 starts at entry 2 * 6 = 12, the last of 13, so E0 is the one button with something to
    // show.
    ASSERT_EQ(provider->filled, (std::vector<std::pair<std::string, int>>{{"E0", 12}}));
    EXPECT_FALSE(rt.Find("E1")->GetComponent<UIButton>()->show());
}

TEST_F(PageControllerTest, ClickingAnEntryReportsItsIndexInTheList) {
    PageController* pc = Pages(18);
    std::vector<int> clicked;
    pc->onElementClicked.Subscribe(nullptr, 1,
                                   [&](PageController*, int i) { clicked.push_back(i); });
    Open(pc);
    pc->SetPage(2);
    Click({50, 0}); // the fourth button
    // Page 2 starts at 12 and the button at index 3 adds three, which gives 15. With 18 entries
    // the last page is full, so this is a real entry.
    EXPECT_EQ(clicked, std::vector<int>{15});
}

TEST_F(PageControllerTest, ClicksPastTheEndOfTheListAreIgnored) {
    PageController* pc = Pages(13);
    std::vector<int> clicked;
    pc->onElementClicked.Subscribe(nullptr, 1,
                                   [&](PageController*, int i) { clicked.push_back(i); });
    Open(pc);
    pc->SetPage(2);
    // The handler is called directly, without a touch, so its own checks decide what is reported.
    pc->OnButtonClicked(rt.Find("E3")->GetComponent<UIButton>());   // entry 15 of 13
    pc->OnButtonClicked(rt.Find("Left")->GetComponent<UIButton>()); // not an entry button
    pc->OnButtonClicked(rt.Find("E0")->GetComponent<UIButton>());
    EXPECT_EQ(clicked, std::vector<int>{12});
}

TEST_F(PageControllerTest, ArrowButtonsTurnPages) {
    PageController* pc = Pages(13);
    std::vector<int> pages;
    pc->onPageSet.Subscribe(nullptr, 1, [&](PageController*, int p) { pages.push_back(p); });
    // The subscription comes before this because opening sets a page as well: the leading 0 comes
    // from here, and right, right, left then give 1, 2, 1.
    Open(pc);
    Click({300, 200});
    Click({300, 200});
    Click({-300, 200});
    EXPECT_EQ(pages, (std::vector<int>{0, 1, 2, 1}));
}

TEST_F(PageControllerTest, RememberedPageIsClampedWhenTheViewAppears) {
    struct Case {
        int stored, entries, opens;
    };
    // Thirteen entries allow pages 0 to 2, so a stored 7 opens page 2 and a stored -4 opens page
    // 0, while 1 is kept.
    for (Case c : {Case{1, 13, 1}, Case{7, 13, 2}, Case{-4, 13, 0}}) {
        SCOPED_TRACE(c.stored);
        std::string id = "P" + std::to_string(c.stored);
        // The page has to be in the store before Open, since that is when the controller reads it.
        engine::Store().SetInt(id, c.stored);
        PageController* pc = Pages(c.entries, id);
        Open(pc);
        EXPECT_EQ(pc->page(), c.opens);
        ASSERT_FALSE(provider->filled.empty());
        // The first entry handed out proves that the clamped page was really filled: for page 2 it
        // is 12.
        EXPECT_EQ(provider->filled.front().second, c.opens * 6);
    }
}

TEST_F(PageControllerTest, EscapePressedAndReleasedInOneFrameGoesBackOnce) {
    // Created with empty lists because the page controller doesn't exist yet. Creation therefore
    // has no state to show, and ShowDefault is called by hand once the lists are filled.
    UIStatesController* states = Add<UIStatesController>(Make("Root"), [](UIStatesController&) {});
    PageController* pc = Pages(13);
    auto* home = Screen("Home");
    states->controllers = {home, pc};
    states->states = {{"Home", {0}}, {"Campaign", {1}}};
    states->ShowDefault();
    states->Show("Campaign");
    ASSERT_TRUE(pc->show());
    // Press and release are both queued before the one Frame, so they fall into the same frame.
    // The release must still go back, and not twice.
    Key(engine::KeyCode::Escape, true);
    Key(engine::KeyCode::Escape, false);
    Frame();
    EXPECT_TRUE(home->show());
    EXPECT_FALSE(pc->show());
    // The history held Home and Campaign, so one entry left means a single step back.
    EXPECT_EQ(states->stackStates.size(), 1u);
}

TEST_F(PageControllerTest, TheControllersBackGoesBackAndShowNeedsNoEarlierShowing) {
    UIStatesController* states = Add<UIStatesController>(Make("Root"), [](UIStatesController&) {});
    PageController* pc = Pages(13);
    auto* home = Screen("Home");
    states->controllers = {home, pc};
    states->states = {{"Home", {0}}, {"Campaign", {1}}};
    states->ShowDefault();
    // Never shown by the states controller yet: Show finds the scene's.
    ASSERT_EQ(pc->rootControler.get(), nullptr);
    pc->Show();
    ASSERT_TRUE(pc->show());
    // Here press and release fall into separate frames, which lets the test see that the screen
    // survives the press.
    Pad(engine::PadButton::Back, true);
    Frame();
    EXPECT_TRUE(pc->show()) << "acts on the release";
    Pad(engine::PadButton::Back, false);
    Frame();
    EXPECT_TRUE(home->show());
    EXPECT_FALSE(pc->show());
}

TEST_F(PageControllerTest, IndicatorSelectsTheCurrentPage) {
    auto* ind = Add<PageIndicator>(Make("Indicator"));
    std::vector<UIToggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto* t = Add<UIToggle>(Make("T" + std::to_string(i)));
        toggles.push_back(t);
        ind->indicators.push_back(t);
    }
    // The indicator is driven on its own, without a page controller. The page number is the index
    // of the toggle to select, and the others must be off.
    ind->SetPage(1);
    EXPECT_EQ(ind->pageIndex, 1);
    EXPECT_EQ((std::vector<bool>{toggles[0]->selected, toggles[1]->selected, toggles[2]->selected}),
              (std::vector<bool>{false, true, false}));
}

} // namespace
