// Off-screen marks: where the controller puts an arrow (over its thing, or at the screen's edge
// on the line from the player's plane), which marks are listed when, and that an arrow lent by
// the pool goes back to it exactly once.
#include "../player/FakePlane.h"
#include "combat/Airplane.h"
#include "combat/BombLauncher.h"
#include "engine/core/Application.h"
#include "engine/core/FieldCodecs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "missions/SupportBox.h"
#include "player/Bonus.h"
#include "player/PlayerSupport.h"
#include "screens/BonusMark.h"
#include "screens/MarkController.h"
#include "screens/SupportBoxMark.h"
#include "screens/SupportMark.h"
#include "screens/TargetMark.h"
#include "screens/TitleArrow.h"
#include "screens/TitleTargetMark.h"
#include "text/UIText.h"
#include "text/UITextRenderer.h"

#include <cmath>

namespace {

// It adds nothing to Bonus, so the bonus mark's test sees only what Bonus itself does when
// removed.
class TestBonus : public Bonus {
    SKY_COMPONENT(TestBonus, Bonus)
};

} // namespace

SKY_REFLECT(TestBonus) {}

namespace {

using engine::GameObject;
using engine::Vec3;

// The main camera of a mission: orthographic size 7.5 on a 1136 x 640 screen sees z +-13.3125
// around its own z, so with the controller's offset 1.2 edge arrows stand at +-12.1125.
constexpr float HALF_WIDTH = 7.5f * 1136 / 640;
constexpr float OFFSET = 1.2f;

// The whole distance between the points is measured, not each coordinate, and it must stay below
// 0.001.
bool Near(Vec3 a, Vec3 b) {
    return glm::length(a - b) < 1e-3f;
}

class MarksTest : public PlaneFixture {
protected:
    void SetUp() override {
        // The width of the view follows from the screen's proportions, so the size is fixed here
        // to match HALF_WIDTH.
        engine::Screen::Configure(1136, 640, 96);
        // A fixed frame length makes the bobbing repeatable: 150 frames are 2.5 seconds.
        frameLength = 1.0 / 60;
        GameObject* cam = Make("MainCamera");
        cam->setTag("MainCamera");
        cam->transform().setPosition(Vec3(20, 0, 0));
        // From x 20 the camera looks back along -x, so world z runs across the screen, with +z to
        // the right, and world y runs up it.
        cam->transform().setRotation(engine::math::Euler(0, 270, 0));
        auto* c = cam->AddComponent<engine::Camera>();
        c->orthographic = true;
        c->orthographicSize = 7.5f;
        camera = &cam->transform();
        controller =
            Add<MarkController>(Make("Marks"), [](MarkController& m) { m.offset = OFFSET; });
        arrowPrefab = ArrowTemplate("Arrow");
        player = LivePlane(Vec3(0, 0, 0));
        Frame();
        // The player's plane is handed to the controller directly. Edge arrows are placed on the
        // line from this plane, and passing null later takes that line away.
        controller->OnUnitSet(player);
    }
    // The name matters, because the pool files returned arrows under it and Pooled("Arrow") looks
    // there. The renderer is needed by ArrowShown(), which reads its enabled flag.
    AObject* ArrowTemplate(const std::string& name) {
        GameObject* o = rt.CreateTemplateObject(name);
        o->AddComponent<engine::MeshRenderer>();
        return o->AddComponent<AObject>();
    }
    // A live target at `at` carrying a mark of kind M on a child, as the unit templates have it.
    template <class M = TargetMark>
    M* Marked(Vec3 at, bool enemy = true) {
        // The mark sits on a child of its target, so switching the unit off disables the mark with
        // it. Several tests depend on that.
        FakePlane* t = LivePlane(at);
        return Add<M>(Make("Mark", &t->gameObject()), [&](M& m) {
            m.target = t;
            m.arrowPrefab = arrowPrefab;
            m.enemy = enemy;
        });
    }
    // Only arrows lying in the pool are counted, not those lent out. A name the pool has not seen
    // gives 0, like an emptied list, and looking it up adds no entry.
    size_t Pooled(const std::string& name) {
        SceneResources* pool = SceneResources::current();
        auto it = pool->resources.find(name);
        return it == pool->resources.end() ? 0 : it->second.size();
    }
    Airplane* MakeCarrier() { return Make("Carrier")->AddComponent<Airplane>(); }
    // An arrow can be lent and still be hidden, with its renderer disabled. A mark without an
    // arrow counts as not shown.
    static bool ArrowShown(const Mark& m) {
        return m.arrow.get() && m.arrow->GetComponent<engine::MeshRenderer>()->enabled();
    }

    engine::Transform* camera = nullptr;
    MarkController* controller = nullptr;
    AObject* arrowPrefab = nullptr;
    FakePlane* player = nullptr;
};

// Each row: the thing's point, seen from a plane at the origin under a camera at z 0.
struct EdgeCase {
    const char* name;
    Vec3 point;
    bool offScreen;
    // Where the arrow should stand, already moved in from the edge by the offset. It is compared
    // only for points off screen, so the rows inside leave it empty.
    Vec3 crossing;
};

class MarkEdgeTest : public MarksTest, public testing::WithParamInterface<EdgeCase> {};

TEST_P(MarkEdgeTest, OnlyTheHorizontalDecidesAndTheEdgesThemselvesAreOffScreen) {
    const EdgeCase& c = GetParam();
    Vec3 crossing, direction;
    // EdgePoint() answers whether the point is off screen and writes its results into the last two
    // arguments. A point exactly on the edge, at z 13.3125, already counts as off screen.
    EXPECT_EQ(controller->EdgePoint(Vec3(0), c.point, crossing, direction), c.offScreen);
    if (c.offScreen) {
        EXPECT_TRUE(Near(crossing, c.crossing)) << crossing.y << " " << crossing.z;
    }
}

// Height plays no part in the decision: y 60 at z 3 is still inside. It only scales along the
// line: for the far low point, -40 * 12.1125 / 26.625 gives y about -18.2, well under the view's
// lower edge at -7.5. The name of each row becomes part of the test's name, so it has to be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkEdgeTest,
    testing::Values(
        EdgeCase{"Inside", Vec3(0, 2, 5), false, {}},
        EdgeCase{"FarAboveButInside", Vec3(0, 60, 3), false, {}},
        EdgeCase{"OnTheRightEdge", Vec3(0, 0, HALF_WIDTH), true, Vec3(0, 0, HALF_WIDTH - OFFSET)},
        EdgeCase{"OnTheLeftEdge", Vec3(0, 0, -HALF_WIDTH), true, Vec3(0, 0, -HALF_WIDTH + OFFSET)},
        // The line from the plane to (4, 26.625) crosses z 12.1125 at y 1.8197.
        EdgeCase{"RightAndHigh", Vec3(0, 4, 2 * HALF_WIDTH), true,
                 Vec3(0, 4 * (HALF_WIDTH - OFFSET) / (2 * HALF_WIDTH), HALF_WIDTH - OFFSET)},
        // Not clamped to the view: far below, the arrow stands below it too.
        EdgeCase{"LeftAndFarBelow", Vec3(0, -40, -2 * HALF_WIDTH), true,
                 Vec3(0, -40 * (HALF_WIDTH - OFFSET) / (2 * HALF_WIDTH), -HALF_WIDTH + OFFSET)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarksTest, EdgeArrowsPointOutwardsAndFollowTheCamera) {
    // Both things stand 30 units out, beyond the edge at 13.3125, one on each side.
    TargetMark* right = Marked(Vec3(0, 3, 30));
    TargetMark* left = Marked(Vec3(0, 0, -30));
    Frame();
    ASSERT_NE(right->arrow.get(), nullptr);
    EXPECT_NEAR(right->arrow->position().z, HALF_WIDTH - OFFSET, 1e-3f);
    EXPECT_TRUE(Near(right->arrow->forward(), Vec3(0, 0, 1)));
    EXPECT_NEAR(left->arrow->position().z, -HALF_WIDTH + OFFSET, 1e-3f);
    EXPECT_TRUE(Near(left->arrow->forward(), Vec3(0, 0, -1)));
    // With the camera at z 10 the right edge moves to 23.3125 and the arrow to 22.1125. The thing
    // at z 30 is still outside, so the arrow stays an edge arrow.
    camera->setPosition(Vec3(20, 0, 10));
    Frame();
    EXPECT_NEAR(right->arrow->position().z, 10 + HALF_WIDTH - OFFSET, 1e-3f);
}

TEST_F(MarksTest, OnScreenTheArrowRestsOverItsThingPointingDownAndBobs) {
    TargetMark* m = Marked(Vec3(0, 2, 4));
    Frame();
    const Vec3 first = m->arrow->position();
    EXPECT_NEAR(first.z, 4, 1e-4f);
    EXPECT_TRUE(Near(m->arrow->forward(), Vec3(0, -1, 0)));
    // One unit above the thing, +-0.5 by the bob: between 2.5 and 3.5.
    float low = first.y, high = first.y;
    // The loop has to run long enough for the bob to reach both ends. Frames only sample the
    // movement, so the limits are compared with a tolerance of 0.03.
    for (int i = 0; i < 150; ++i) {
        Frame();
        low = std::min(low, m->arrow->position().y);
        high = std::max(high, m->arrow->position().y);
    }
    EXPECT_NEAR(low, 2.5f, 0.03f);
    EXPECT_NEAR(high, 3.5f, 0.03f);
}

TEST_F(MarksTest, WithoutAPlayerPlaneEveryArrowRestsOverItsThing) {
    TargetMark* m = Marked(Vec3(0, 0, 40));
    // Without a plane there is no line to the edge, so even a thing at z 40, far off screen, gets
    // its arrow right above it.
    controller->OnUnitSet(nullptr);
    Frame();
    EXPECT_NEAR(m->arrow->position().z, 40, 1e-4f);
}

TEST_F(MarksTest, OfTheEnemiesOffScreenOnlyTheNearestThreeShowTheirArrow) {
    std::vector<TargetMark*> far;
    // The distances from the plane are 50, 20, 30, 80 and 25. The nearest three are 20, 25 and 30,
    // at indexes 1, 4 and 2, so neither the side nor the order of creation matters.
    for (float z : {50.0f, 20.0f, -30.0f, 80.0f, 25.0f})
        far.push_back(Marked(Vec3(0, 0, z)));
    // At 90 the wingman is farther away than every enemy, so it would be the first to lose its
    // arrow if it were counted.
    TargetMark* wingman = Marked(Vec3(0, 0, 90), false);
    Frame();
    const bool shown[] = {false, true, true, false, true};
    for (size_t i = 0; i < far.size(); ++i)
        EXPECT_EQ(ArrowShown(*far[i]), shown[i]) << "enemy " << i;
    EXPECT_TRUE(ArrowShown(*wingman)) << "friends and bonuses are not counted";
    // Enemies on screen do not use up a place. The nearest three outside are now 25, 30 and 50, so
    // index 0 gets its arrow, and the one at 80 still does not.
    far[1]->target->setPosition(Vec3(0, 0, 5)); // comes on screen: the fourth moves up
    Frame();
    EXPECT_TRUE(ArrowShown(*far[1]));
    EXPECT_TRUE(ArrowShown(*far[0]));
    EXPECT_FALSE(ArrowShown(*far[3]));
}

TEST_F(MarksTest, ATargetMarkLeavesWithItsDestructionAndGivesItsArrowBackOnce) {
    TargetMark* m = Marked(Vec3(0, 0, 4));
    Frame();
    ASSERT_TRUE(controller->Contains(m));
    // The cast is valid because Marked() makes every target with LivePlane().
    FakePlane& target = static_cast<FakePlane&>(*m->target);
    target.Destroy(); // onDestroyed, then back to the pool (the mark is disabled with it)
    Frame();
    EXPECT_FALSE(controller->Contains(m));
    EXPECT_EQ(m->arrow.get(), nullptr);
    EXPECT_EQ(Pooled("Arrow"), 1u) << "given back once, not again when disabled";
    target.gameObject().SetActive(true); // the pool brings the unit back
    Frame();
    EXPECT_TRUE(controller->Contains(m));
    ASSERT_NE(m->arrow.get(), nullptr);
    EXPECT_EQ(Pooled("Arrow"), 0u) << "the same arrow is lent again";
}

TEST_F(MarksTest, AThingPooledWithoutItsDestructionTakesItsMarkOffTheList) {
    TargetMark* m = Marked(Vec3(0, 0, 30));
    Frame();
    GameObject& unit = m->target->gameObject();
    // The unit is switched off without Destroy(), so being disabled is the mark's only cue to
    // leave the list and return its arrow.
    unit.SetActive(false);
    Frame();
    EXPECT_FALSE(controller->Contains(m)) << "no arrow waits at the edge for a pooled unit";
    EXPECT_EQ(Pooled("Arrow"), 1u);
    unit.SetActive(true);
    Frame();
    EXPECT_TRUE(controller->Contains(m));
    // Coming back must add the mark once; a second entry for the same mark would show up in this
    // count.
    EXPECT_EQ(controller->marks.size(), 1u) << "listed once";
    EXPECT_NE(m->arrow.get(), nullptr);
}

TEST_F(MarksTest, WithoutAControllerAMarkTakesNoArrow) {
    engine::Destroy(&controller->gameObject());
    // The frame lets the destruction go through before the mark is created and looks for a
    // controller.
    Frame();
    TargetMark* m = Marked(Vec3(0, 0, 4));
    Frame();
    EXPECT_EQ(m->arrow.get(), nullptr);
    // The mark has no arrow here, so its target's destruction must pass without giving anything to
    // the pool.
    static_cast<FakePlane&>(*m->target).Destroy();
    Frame();
    EXPECT_EQ(Pooled("Arrow"), 0u);
}

TEST_F(MarksTest, ABonusMarkLeavesWhenItsBonusIsRemoved) {
    GameObject* o = Make("Crate");
    auto* bonus = o->AddComponent<TestBonus>();
    auto* m = Add<BonusMark>(Make("Mark", o), [&](BonusMark& b) {
        b.bonus = bonus;
        b.arrowPrefab = arrowPrefab;
    });
    Frame();
    EXPECT_TRUE(controller->Contains(m));
    // The crate is switched off first and removed afterwards, so the mark has two occasions to
    // leave. The arrow must still reach the pool only once.
    bonus->gameObject().SetActive(false);
    bonus->Remove();
    Frame();
    EXPECT_FALSE(controller->Contains(m));
    EXPECT_EQ(Pooled("Arrow"), 1u);
}

class SupportMarkTest : public MarksTest {
protected:
    void SetUp() override {
        MarksTest::SetUp();
        GameObject* home = Make("Home");
        support = home->AddComponent<PlayerSupport>();
        mark = Add<SupportMark>(Make("Mark", home), [&](SupportMark& m) {
            m.playerSupport = support;
            m.arrowPrefab = arrowPrefab;
        });
        GameObject* p = Make("Plane");
        // The plane is assembled while switched off, so its components become active with their
        // fields already filled in.
        p->SetActive(false);
        launcher = p->AddComponent<BombLauncher>();
        // Two bombs let the tests tell "fewer" from "none": the first shot leaves one, the second
        // empties the launcher.
        launcher->maxBombCount = 2;
        launcher->point = &p->transform();
        // Without a cooldown both shots can be fired in the same frame.
        launcher->cooldown = 0;
        plane = p->AddComponent<Airplane>();
        plane->bombLauncher = launcher;
        p->SetActive(true);
        Frame();
        support->OnUnitSet(plane);
    }
    PlayerSupport* support = nullptr;
    SupportMark* mark = nullptr;
    BombLauncher* launcher = nullptr;
    Airplane* plane = nullptr;
};

TEST_F(SupportMarkTest, TheWayHomeShowsExactlyWhileThePlaneHasNoBombs) {
    EXPECT_FALSE(controller->Contains(mark));
    // No frame is run between the steps of this test: the mark joins and leaves the list during
    // the calls to Fire() and ReloadAmmo() themselves.
    launcher->Fire();
    EXPECT_FALSE(controller->Contains(mark)) << "one bomb left";
    launcher->Fire();
    EXPECT_TRUE(controller->Contains(mark));
    EXPECT_NE(mark->arrow.get(), nullptr);
    launcher->ReloadAmmo();
    EXPECT_FALSE(controller->Contains(mark));
    EXPECT_EQ(Pooled("Arrow"), 1u);
    launcher->Fire(); // 1 left: nothing changes
    launcher->ReloadAmmo();
    EXPECT_EQ(Pooled("Arrow"), 1u) << "a reload that keeps bombs gives nothing back twice";
}

TEST_F(SupportMarkTest, ANewPlaneReplacesTheLauncherFollowed) {
    // Null takes the plane away from the support. The two shots then empty its launcher, which
    // would list the mark if the support were still listening.
    support->OnUnitSet(nullptr);
    launcher->Fire();
    launcher->Fire();
    EXPECT_FALSE(controller->Contains(mark)) << "the old plane's launcher is no longer heard";
}

TEST_F(MarksTest, ACargoMarkFollowsItsBoxThenTheDestinationAndHidesWithTheBox) {
    GameObject* o = Make("Box");
    // The box is on screen at z 6, so its arrow rests above it. The mark's point lies half a unit
    // over the box: y -4 becomes -3.5.
    o->transform().setPosition(Vec3(0, -4, 6));
    auto* box = o->AddComponent<SupportBox>();
    GameObject* destination = Make("Warehouse");
    destination->transform().setPosition(Vec3(0, -4, 60));
    box->destinationPoint = &destination->transform();
    auto* m = Add<SupportBoxMark>(Make("Mark", o), [&](SupportBoxMark& b) {
        b.supportBox = box;
        b.arrowPrefab = arrowPrefab;
    });
    Frame();
    ASSERT_TRUE(controller->Contains(m));
    EXPECT_TRUE(Near(m->GetPosition(), Vec3(0, -3.5f, 6)));
    EXPECT_NEAR(m->arrow->position().z, 6, 1e-3f);
    // Picking the box up moves the mark's point to the destination at z 60 at once, without a
    // frame, and the same half unit is added there.
    box->PickUp(*MakeCarrier());
    EXPECT_TRUE(Near(m->GetPosition(), Vec3(0, -3.5f, 60)));
    AObject* arrow = m->arrow.get();
    // Unlike a target mark, this one stays listed when its object is switched off. Its arrow is
    // switched off with the box instead of going to the pool, and comes back on as the same
    // object.
    o->SetActive(false);
    Frame();
    EXPECT_TRUE(controller->Contains(m)) << "the pooled box keeps its mark";
    EXPECT_FALSE(arrow->gameObject().activeSelf());
    o->SetActive(true);
    EXPECT_TRUE(arrow->gameObject().activeSelf());
    EXPECT_EQ(m->arrow.get(), arrow) << "its own copy, made once";
}

TEST_F(MarksTest, ATitledMarkSwitchesItsCaptionOnceEachWay) {
    GameObject* t = rt.CreateTemplateObject("TitledArrow");
    GameObject* caption = rt.CreateObject("Caption");
    caption->transform().SetParent(&t->transform(), false);
    caption->AddComponent<UITextRenderer>();
    auto* text = caption->AddComponent<UIText>();
    auto* titled = t->AddComponent<TitleArrow>();
    titled->title = text;
    // The caption has one place for each direction of the arrow: the first is used while it points
    // sideways at the edge, the second while it points down over its thing.
    titled->horizontPosition = Vec3(0, 0.6f, 0);
    titled->vecticalePosition = Vec3(0, 0, 0.8f);
    FakePlane* target = LivePlane(Vec3(0, 0, 4));
    auto* m = Add<TitleTargetMark>(Make("Mark", &target->gameObject()), [&](TitleTargetMark& k) {
        k.target = target;
        k.arrowPrefab = titled;
        k.visibleText = "Target";
        k.invisibleText = "Target >";
    });
    Frame();
    // The caption is read from the arrow the mark holds, not from the template's `text`, because
    // the mark writes to its own copy.
    UIText* shown = m->arrow->GetComponent<TitleArrow>()->title.get();
    EXPECT_EQ(shown->text(), "") << "on screen from the start: no change, nothing written";
    target->setPosition(Vec3(0, 0, 40));
    Frame();
    EXPECT_EQ(shown->text(), "Target >");
    EXPECT_TRUE(Near(shown->localPosition(), Vec3(0, 0.6f, 0))) << "beside a sideways arrow";
    // The foreign text serves as a probe: a mark that wrote its caption every frame would replace
    // it in the next one.
    shown->setText("scribbled");
    Frame();
    EXPECT_EQ(shown->text(), "scribbled") << "written on a change only";
    // Back on screen the state changes again, so the caption is written a second time and moves to
    // its other place.
    target->setPosition(Vec3(0, 0, 2));
    Frame();
    EXPECT_EQ(shown->text(), "Target");
    EXPECT_TRUE(Near(shown->localPosition(), Vec3(0, 0, 0.8f))) << "beside a downward arrow";
}

} // namespace
