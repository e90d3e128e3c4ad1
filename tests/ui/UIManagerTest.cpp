// The UI manager: start-up sizing, the safe area, mouse emulation and two-level touch routing.
#include "UITestScene.h"
#include "ui/UILayer.h"

using namespace uitest;
using engine::Application;
using engine::Screen;
using Strings = std::vector<std::string>;

namespace {

// Checks how the manager sizes its camera, converts the safe area and turns input into touches for
// its listeners. Two routes lead in: Route passes a finished touch straight to CheckTouch, while
// the mouse and safe-area tests queue input and let Frame process it. Probes write each phase they
// are given to the shared log, and Take returns and empties it, so an expectation covers just what
// happened since the last Take. The layer tests repeat the routing one level down, where a layer
// is a listener of the manager and has a router of its own.
class UIManagerTest : public UITestScene {};

struct SizingCase {
    int width, height;
    float size, left;
};

// The size is half the visible height. A screen wider than 1136 has its half height scaled by 1136
// / width, and the result is held between 320 and 384. For 1920 × 1080 that is 540 × 1136 / 1920 =
// 319.5, raised to 320; for 2048 × 1536 it is 426, lowered to 384. The left edge is minus the size
// times width / height.
TEST_F(UIManagerTest, StartUpSizingKeepsTheVisibleHeightBetween640And768) {
    const SizingCase cases[] = {
        {1136, 640, 320, -568},
        // Exactly maxWidth is taken at its own height; one pixel more is scaled.
        {1136, 768, 384, -568},
        {1137, 768, 384 * 1136.0f / 1137.0f, -1137.0f / 768.0f * 384 * 1136.0f / 1137.0f},
        {1920, 1080, 320, -568.8889f},
        {2048, 1536, 384, -512},
        {800, 480, 320, -533.3333f}, // 240 clamped up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // The screen and its safe area must be set before MakeManager, because sizing happens as
        // the manager starts.
        Screen::Configure(c.width, c.height, 96);
        Screen::SetSafeArea({0, 0, float(c.width), float(c.height)});
        UIManager* m = MakeManager();
        EXPECT_NEAR(m->uiCamera->orthographicSize, c.size, 1e-3);
        EXPECT_NEAR(m->screenSize().left, c.left, 1e-3);
        EXPECT_NEAR(m->screenSize().right, -c.left, 1e-3);
        EXPECT_NEAR(m->screenSize().top, c.size, 1e-3);
        EXPECT_NEAR(m->screenSize().bottom, -c.size, 1e-3);
        // With the camera at the origin the full safe area agrees with the screen size.
        EXPECT_NEAR(m->safeScreenSize().left, c.left, 1e-2);
        EXPECT_NEAR(m->safeScreenSize().top, c.size, 1e-2);
    }
}

TEST_F(UIManagerTest, DisabledSizingKeepsTheCameraSize) {
    GameObject* o = rt.CreateObject("M");
    // Kept inactive while the fields are filled in, so that start-up already sees sizing switched
    // off.
    o->SetActive(false);
    auto* cam = o->AddComponent<engine::Camera>();
    cam->orthographicSize = 100;
    auto* m = o->AddComponent<UIManager>();
    m->uiCamera = cam;
    m->platformConfig.enable = false;
    o->SetActive(true);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 100);
    // Half the width follows from the untouched size: 100 × 1136 / 640 = 177.5.
    EXPECT_NEAR(m->screenSize().right, 177.5f, 1e-3);
}

TEST_F(UIManagerTest, ScreenSizeText) {
    // The fields are given as left, right, top, bottom, but the text has its own order and uneven
    // punctuation, which is compared exactly.
    UIManager::ScreenSize s{-568, 568, 320, -320};
    EXPECT_EQ(s.ToString(), "[left:-568 bottom:-320 top: 320 right 568]");
}

TEST_F(UIManagerTest, SafeAreaChangeOnAPhoneIsConvertedAfterThatFramesTouches) {
    Application::SetPlatform(engine::PlatformKind::Android);
    std::vector<UIManager::ScreenSize> seen;
    // The callback writes to the same log as the probe, which is what makes the order of touch and
    // safe-area event visible.
    manager->onSafeAreaUpdated.Subscribe(nullptr, 1, [&](UIManager*, UIManager::ScreenSize s) {
        seen.push_back(s);
        log.push_back("safe");
    });
    Probe("P", 0, {0, 0}, {2000, 2000});
    engine::InputEvent down;
    down.type = engine::InputEvent::Type::TouchDown;
    // Raw events are in pixels; this is the screen's middle, world (0, 0), inside the probe.
    down.position = Vec2(568, 320);
    engine::Input::state().Push(down);
    Screen::SetSafeArea({44, 0, 1048, 640});
    Frame();
    EXPECT_EQ(Take(), (Strings{"P.began#0", "safe"}));
    ASSERT_EQ(seen.size(), 1u);
    // One pixel is one unit here, with the origin at pixel 568: 44 - 568 = -524, and 44 + 1048 -
    // 568 = 524.
    EXPECT_NEAR(seen[0].left, -524, 1e-3);
    EXPECT_NEAR(seen[0].right, 524, 1e-3);
    EXPECT_EQ(manager->lastSafeArea, (engine::Rect{44, 0, 1048, 640}));
    Frame(); // unchanged: not raised again
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(UIManagerTest, DesktopDoesNotLookAtTheSafeAreaAgain) {
    int raised = 0;
    manager->onSafeAreaUpdated.Subscribe(nullptr, 1,
                                         [&](UIManager*, UIManager::ScreenSize) { ++raised; });
    Screen::SetSafeArea({44, 0, 1048, 640});
    Frame();
    EXPECT_EQ(raised, 0);
}

TEST_F(UIManagerTest, MousePhasesWithinFrames) {
    Probe("P", 0, {0, 0}, {2000, 2000});
    // Puts the pointer in place a frame early, so that the press itself brings no movement.
    MouseTo({0, 0});
    Frame();
    MouseDown({0, 0});
    Frame();
    // The press gives began, and the button still being down at the end of that frame adds a held
    // phase, so two entries come from one frame.
    EXPECT_EQ(Take(), (Strings{"P.began#0", "P.stationary#0"}));
    MouseTo({5, 0});
    Frame();
    EXPECT_EQ(Take(), (Strings{"P.moved#0"}));
    Frame();
    EXPECT_EQ(Take(), (Strings{"P.stationary#0"}));
    MouseUp({5, 0});
    Frame();
    EXPECT_EQ(Take(), (Strings{"P.ended#0"}));
    // Press and release in one frame: began, no held phase, ended.
    MouseDown({0, 0});
    MouseUp({0, 0});
    Frame();
    EXPECT_EQ(Take(), (Strings{"P.began#0", "P.ended#0"}));
}

TEST_F(UIManagerTest, SmallerOrderIsAskedFirstAndARefusalPassesTheTouchOn) {
    Probe("Back", 5, {0, 0}, {100, 100});
    // Added after Back, yet asked before it, so the order value decides and not the order of
    // adding.
    auto* front = Probe("Front", -3, {0, 0}, {100, 100}, false);
    Route(0, TouchPhase::Began, {0, 0});
    EXPECT_EQ(Take(), (Strings{"Front.began#0", "Back.began#0"}));
    Route(0, TouchPhase::Ended, {0, 0});
    EXPECT_EQ(Take(), (Strings{"Back.ended#0"})); // captured by Back
    front->answer = true;
    // Now that Front accepts, the search stops there and Back hears nothing.
    Route(0, TouchPhase::Began, {0, 0});
    EXPECT_EQ(Take(), (Strings{"Front.began#0"}));
}

TEST_F(UIManagerTest, CaptureSurvivesLeavingTheRectangleAndRemovalUntilTheTouchEnds) {
    auto* p = Probe("P", 0, {0, 0}, {100, 100});
    Probe("Other", 1, {300, 0}, {100, 100});
    Route(0, TouchPhase::Began, {0, 0});
    Route(0, TouchPhase::Moved, {300, 0}); // over Other: still P's
    // Removal takes P out of the search for new touches but leaves the running capture alone, so P
    // still gets its move and its end.
    manager->RemoveListener(p);
    Route(0, TouchPhase::Moved, {300, 0});
    Route(0, TouchPhase::Ended, {300, 0});
    EXPECT_EQ(Take(), (Strings{"P.began#0", "P.moved#0", "P.moved#0", "P.ended#0"}));
    EXPECT_EQ(manager->router().captured(0), nullptr);
    Route(0, TouchPhase::Began, {0, 0}); // removed: no longer offered new touches
    EXPECT_EQ(Take(), Strings{});
}

TEST_F(UIManagerTest, CancelledFreesTheEntryAndTheNextTouchIsHitTestedAfresh) {
    Probe("A", 0, {0, 0}, {100, 100});
    // B has the same order but lies apart from A, so only a fresh hit test can find it.
    Probe("B", 0, {300, 0}, {100, 100});
    Route(0, TouchPhase::Began, {0, 0});
    Route(0, TouchPhase::Cancelled, {0, 0});
    EXPECT_EQ(manager->router().captured(0), nullptr);
    Route(0, TouchPhase::Began, {300, 0});
    EXPECT_EQ(Take(), (Strings{"A.began#0", "A.cancelled#0", "B.began#0"}));
}

TEST_F(UIManagerTest, ATouchThatBeganOverNothingIsCapturedWhenItMovesOntoAListener) {
    Probe("P", 0, {0, 0}, {100, 100});
    Route(0, TouchPhase::Began, {300, 300});
    Route(0, TouchPhase::Moved, {0, 0});
    // Outside P again, but the move before this one was accepted and captured the touch, so P gets
    // this one too.
    Route(0, TouchPhase::Moved, {300, 300});
    EXPECT_EQ(Take(), (Strings{"P.moved#0", "P.moved#0"}));
}

TEST_F(UIManagerTest, AReleaseAcceptedOverAListenerCapturesNothing) {
    // Began over empty space, released over P: P hears the end, but the id's next touch
    // elsewhere must not be sent to P without a hit test.
    Probe("P", 0, {0, 0}, {100, 100});
    Probe("Q", 0, {300, 0}, {100, 100});
    Route(0, TouchPhase::Began, {-300, 0});
    Route(0, TouchPhase::Ended, {0, 0});
    Route(0, TouchPhase::Began, {300, 0});
    EXPECT_EQ(Take(), (Strings{"P.ended#0", "Q.began#0"}));
}

TEST_F(UIManagerTest, IdsAtOrBeyondMaxTouchsAreDropped) {
    Probe("P", 0, {0, 0}, {100, 100});
    EXPECT_EQ(manager->maxTouchs(), 1);
    Route(1, TouchPhase::Began, {0, 0}); // id 0 is not even down
    EXPECT_EQ(Take(), Strings{});
    // The limit follows the field at once, without a restart. Valid ids run from 0 to maxTouchs()
    // - 1, so 4 is accepted while 5 and -1 are dropped.
    manager->multitouch = true;
    EXPECT_EQ(manager->maxTouchs(), 5);
    Route(4, TouchPhase::Began, {0, 0});
    Route(5, TouchPhase::Began, {0, 0});
    Route(-1, TouchPhase::Began, {0, 0});
    EXPECT_EQ(Take(), (Strings{"P.began#4"}));
}

TEST_F(UIManagerTest, AddingTwiceKeepsOneEntryAndADestroyedListenerIsSkipped) {
    auto* p = Probe("P", 0, {0, 0}, {100, 100});
    // Probe has already added it once.
    manager->AddListener(p);
    EXPECT_EQ(manager->router().listeners().size(), 1u);
    Route(0, TouchPhase::Began, {0, 0});
    // Destroyed while it holds touch 0. The two phases that follow must find no receiver rather
    // than call into the dead object.
    rt.DestroyImmediate(&p->gameObject());
    Route(0, TouchPhase::Moved, {0, 0}); // captured by a listener that is gone
    Route(0, TouchPhase::Ended, {0, 0});
    EXPECT_EQ(Take(), (Strings{"P.began#0"}));
    EXPECT_TRUE(manager->router().listeners().empty());
}

TEST_F(UIManagerTest, CurrentFindsTheSceneManagerAgainAfterItIsGone) {
    EXPECT_EQ(UIManager::current(), manager);
    // The fixture's manager pointer is stale from here on, so the rest of the test uses only what
    // current() and MakeManager return.
    rt.DestroyImmediate(&manager->gameObject());
    EXPECT_EQ(UIManager::current(), nullptr);
    UIManager* again = MakeManager();
    EXPECT_EQ(UIManager::current(), again);
}

TEST_F(UIManagerTest, CreateMakesADepthOnlyUICameraUnderTheMainCamera) {
    GameObject* mainObject = rt.CreateObject("Main");
    // The tag marks this as the main camera, under which Create places the new manager.
    mainObject->setTag(engine::Camera::MAIN_TAG);
    mainObject->transform().setPosition(Vec3(10, 20, -30));
    auto* main = mainObject->AddComponent<engine::Camera>();
    UIManager* m = UIManager::Create();
    auto* cam = m->uiCamera.get();
    ASSERT_NE(cam, nullptr);
    // 256 is bit 8 alone, the layer of shown UI objects.
    EXPECT_EQ(cam->cullingMask, 256);
    EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_FLOAT_EQ(cam->nearClipPlane, 0);
    EXPECT_FLOAT_EQ(cam->farClipPlane, 10);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 320); // then sized for 1136 × 640
    EXPECT_EQ(m->transform().parent(), &mainObject->transform());
    EXPECT_EQ(m->transform().position(), Vec3(10, 20, -30));
    // Bits 8 and 9 are cleared, so the main camera draws neither shown UI objects nor hidden ones,
    // which are moved to layer 9.
    EXPECT_EQ(main->cullingMask, ~0x300);
}

// --- layers: the same routing one level down

class UILayerRoutingTest : public UITestScene {
protected:
    // The layer covers -200 to 200 on both axes around the origin. It registers itself with the
    // manager, so no AddListener call is needed here.
    UILayer* MakeLayer(bool clear, bool multitouch = false, int depth = 0) {
        GameObject* o = Make("Layer", &manager->gameObject());
        return Add<UILayer>(o, [&](UILayer& l) {
            l.size = Vec2(400, 400);
            l.clear = clear;
            l.multitouch = multitouch;
            l.setDepth(depth);
        });
    }
    // Differs from Probe in registering with the layer, so the manager never offers this listener
    // a touch directly.
    ProbeListener* Child(UILayer* layer, const std::string& name, Vec2 center) {
        GameObject* o = Make(name, &layer->gameObject());
        auto* p = o->AddComponent<ProbeListener>();
        p->center = center;
        p->size = Vec2(50, 50);
        p->log = &log;
        layer->AddListener(p);
        return p;
    }
};

TEST_F(UILayerRoutingTest, LayerRegistersWithTheManagerAndRoutesToItsChildren) {
    UILayer* layer = MakeLayer(false);
    EXPECT_EQ(manager->router().listeners(), (std::vector<UIEventListener*>{layer}));
    Child(layer, "C", {0, 0});
    Route(0, TouchPhase::Began, {0, 0});
    // 150 is beyond C's half width of 25 but within the layer's 200.
    Route(0, TouchPhase::Moved, {150, 0}); // off C, still on the layer: C keeps it
    Route(0, TouchPhase::Ended, {150, 0});
    EXPECT_EQ(Take(), (Strings{"C.began#0", "C.moved#0", "C.ended#0"}));
    // The end must free the entry at both levels; one left in the layer would send the id's next
    // touch to C without a hit test.
    EXPECT_EQ(manager->router().captured(0), nullptr);
    EXPECT_EQ(layer->router().captured(0), nullptr);
}

TEST_F(UILayerRoutingTest, SolidLayerSwallowsAndClearLayerPassesThrough) {
    for (bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "clear" : "solid");
        // Depth -1 puts the layer ahead of Below, whose order is 10.
        UILayer* layer = MakeLayer(clear, false, -1);
        Probe("Below", 10, {0, 0}, {1000, 1000});
        Route(0, TouchPhase::Began, {100, 100}); // no child of the layer there
        // The layer writes nothing to the log, so the capture is what shows that a solid layer
        // took the touch.
        EXPECT_EQ(manager->router().captured(0) == layer, !clear);
        Route(0, TouchPhase::Ended, {100, 100});
        EXPECT_EQ(Take(), clear ? (Strings{"Below.began#0", "Below.ended#0"}) : Strings{});
        // Both objects go before the next round, which makes new ones with the same names;
        // otherwise Find could return the old Below.
        rt.DestroyImmediate(&layer->gameObject());
        rt.DestroyImmediate(rt.Find("Below"));
    }
}

TEST_F(UILayerRoutingTest, SecondFingerOnASingleTouchLayer) {
    // Lets id 1 past the manager, so that the layer's own limit of one touch is what is tested.
    manager->multitouch = true;
    for (bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "clear" : "solid");
        UILayer* layer = MakeLayer(clear, false, -1);
        Child(layer, "C", {0, 0});
        Probe("Below", 10, {0, 0}, {1000, 1000});
        // C lies under this point, but the layer passes only id 0 to its children. A solid layer
        // still captures the touch and a clear one lets it through to Below.
        Route(1, TouchPhase::Began, {0, 0});
        EXPECT_EQ(Take(), clear ? Strings{"Below.began#1"} : Strings{});
        // Both branches are cast to the listener base, since the conditional operator needs a
        // common type.
        EXPECT_EQ(
            manager->router().captured(1),
            clear ? static_cast<UIEventListener*>(rt.Find("Below")->GetComponent<ProbeListener>())
                  : static_cast<UIEventListener*>(layer));
        Route(1, TouchPhase::Ended, {0, 0});
        // Drops the entry for the end, so that the next round starts with an empty log.
        Take();
        rt.DestroyImmediate(&layer->gameObject());
        rt.DestroyImmediate(rt.Find("Below"));
    }
}

TEST_F(UILayerRoutingTest, HiddenLayerIsNotOfferedTouches) {
    UILayer* layer = MakeLayer(false);
    Child(layer, "C", {0, 0});
    layer->setShow(false);
    EXPECT_EQ(layer->gameObject().layer(), 9);
    Route(0, TouchPhase::Began, {0, 0});
    EXPECT_EQ(Take(), Strings{});
    layer->setShow(true);
    EXPECT_EQ(layer->gameObject().layer(), 8);
    // No end was sent for the earlier touch. It was never captured, so the same id is simply
    // hit-tested again.
    Route(0, TouchPhase::Began, {0, 0});
    EXPECT_EQ(Take(), Strings{"C.began#0"});
}

// With half-open ranges, a point on the edge shared by two adjoining layers belongs to just one of
// them.
TEST_F(UILayerRoutingTest, BoundIncludesLowEdgesAndExcludesHighEdges) {
    UILayer* layer = MakeLayer(false);
    auto ray = [](float x, float y) { return engine::Ray{Vec3(x, y, 0), Vec3(0, 0, 1)}; };
    EXPECT_TRUE(layer->Contains(ray(-200, -200)));
    EXPECT_FALSE(layer->Contains(ray(200, 0)));
    EXPECT_FALSE(layer->Contains(ray(0, 200)));
    EXPECT_TRUE(layer->Contains(ray(199.9f, 199.9f)));
}

} // namespace
