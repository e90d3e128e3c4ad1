// Nodes, lookups, copies of templates, scene switches, events and clocks.
#include "engine/core/FieldCodecs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "support/Matchers.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using skyreel_test::VecNear;

// One log for all components, so that the order of calls across different objects can be compared.
// The fixture clears it before each test.
std::vector<std::string> g_calls;

class Gun : public Behaviour {
    SKY_COMPONENT(Gun, Behaviour)
    Ref<Transform> point;
    Ref<GameObject> mount;
    int rounds = 10;
    int fired = 0; // runtime state, not scene data
    // Like fired, it has no row in the table below, so a copy starts with no subscribers.
    Event<int> onFired;
    void OnDisable() override { g_calls.push_back(gameObject().name() + ".disabled"); }
    void OnDestroy() override { g_calls.push_back(gameObject().name() + ".destroyed"); }
};
// The rows decide what a copy takes over. Adding one for a runtime member would carry its state
// from the template into each copy.
SKY_REFLECT(Gun) {
    SKY_FIELD(point);
    SKY_FIELD(mount);
    SKY_FIELD(rounds);
}

// Makes a copy of its mount as it wakes, as a pool fills itself.
class Pool : public Behaviour {
    SKY_COMPONENT(Pool, Behaviour)
    Ref<GameObject> mount;
    // Runs inside the Instantiate call that made this object, so that call is nested here before
    // the outer one has returned.
    void Awake() override {
        if (GameObject* m = mount.get()) Runtime::Current().Instantiate(*m);
    }
};
SKY_REFLECT(Pool) {
    SKY_FIELD(mount);
}

class Listener : public Behaviour {
    SKY_COMPONENT(Listener, Behaviour)
    std::vector<int> heard;
    void OnFired(int n) { heard.push_back(n); }
    // Records the negated value, so the sign in heard tells which of the two handlers ran.
    void Other(int n) { heard.push_back(-n); }
    void Awake() override {
        // Subscribing in Awake rather than Start matters: the scene's loaded event is raised
        // before Start runs, and a later subscription would miss it.
        Runtime::Current().sceneLoaded.Subscribe(this, &Listener::OnSceneLoaded);
    }
    void Start() override { g_calls.push_back("start"); }
    void OnSceneLoaded(const std::string& name, int index) {
        g_calls.push_back("loaded " + name + " " + std::to_string(index));
    }
    void OnDisable() override { g_calls.push_back(gameObject().name() + ".disabled"); }
    // The suffix records whether M can still be looked up at this moment, which shows whether
    // objects stay findable while their scene is being torn down.
    void OnDestroy() override {
        g_calls.push_back(gameObject().name() + ".destroyed" +
                          (Runtime::Current().Find("M") ? " M-found" : ""));
    }
};
SKY_REFLECT(Listener) {}

// Kinds for lookups by class: a subclass with its own type entry, one without (it shares its
// base's entry), and an interface.
class Aimable {
public:
    virtual ~Aimable() = default;
};
// The interface is a second base, so a lookup by Aimable has to yield a pointer to that part of
// the object and not to its start.
class PivotGun : public Gun, public Aimable {
    SKY_COMPONENT(PivotGun, Gun)
};
SKY_REFLECT(PivotGun) {}
class SpareGun : public Gun {};

class SceneGraphTest : public RuntimeFixture {
protected:
    void SetUp() override { g_calls.clear(); }
};

TEST_F(SceneGraphTest, RotatingAboutOwnAndWorldAxes) {
    GameObject* a = Make("A");
    a->transform().setRotation(math::Euler(0, 90, 0));
    a->transform().Rotate(Vec3(30, 0, 0), Space::Self);
    // Yaw 90 turns forward to +x. Pitching 30 degrees about the object's own x axis then tips it
    // down, to (cos 30, -sin 30, 0).
    EXPECT_THAT(a->transform().forward(), VecNear(Vec3(0.866f, -0.5f, 0)));
    a->transform().setRotation(math::Euler(0, 90, 0));
    a->transform().Rotate(Vec3(30, 0, 0), Space::World);
    // Forward already lies along the world's x axis, so turning about that axis leaves it where it
    // is.
    EXPECT_THAT(a->transform().forward(), VecNear(Vec3(1, 0, 0)));
}

// Each object starts at the origin, and the centre's height is the radius of the arc. For radius 3
// and 30 degrees, y is 3 - 3 cos 30 = 0.4019 and z is 3 sin 30 = 1.5. The axes of length 0.5 and
// 0.03 turn by the same angle as the unit one, so the length of an axis has no effect. A zero axis
// gives no direction and changes nothing, and a full turn ends where it began.
TEST_F(SceneGraphTest, FlightStepAroundACentre) {
    struct Case {
        Vec3 centre, axis;
        float angle;
        Vec3 position, forward;
    } cases[] = {
        {{0, 3, 0}, {-1, 0, 0}, 30, {0, 0.4019f, 1.5f}, {0, 0.5f, 0.866f}},
        {{0, 1.5f, 0}, {-0.5f, 0, 0}, 30, {0, 0.2010f, 0.75f}, {0, 0.5f, 0.866f}},
        {{0, 0.09f, 0}, {-0.03f, 0, 0}, 30, {0, 0.0121f, 0.045f}, {0, 0.5f, 0.866f}},
        {{0, 3, 0}, {0, 0, 0}, 30, {0, 0, 0}, {0, 0, 1}},
        {{0, 3, 0}, {-1, 0, 0}, 360, {0, 0, 0}, {0, 0, 1}},
    };
    for (auto& c : cases) {
        GameObject* p = Make("Plane");
        p->transform().RotateAround(c.centre, c.axis, c.angle);
        EXPECT_THAT(p->transform().position(), VecNear(c.position));
        EXPECT_THAT(p->transform().forward(), VecNear(c.forward));
    }
}

TEST_F(SceneGraphTest, DirectionWritesAndLookAt) {
    GameObject* a = Make("A");
    a->transform().LookAt({0, 1, 1});
    EXPECT_THAT(a->transform().forward(), VecNear(Vec3(0, 0.7071f, 0.7071f)));
    EXPECT_THAT(a->transform().up(), VecNear(Vec3(0, 0.7071f, -0.7071f)));
    // Looking up by 45 degrees is a pitch of -45, which is read back in the range from 0 to 360 as
    // 315.
    EXPECT_NEAR(a->transform().eulerAngles().x, 315, 1e-3);
    Quat before = a->transform().rotation();
    a->transform().LookAt(a->transform().position()); // too close: nothing changes
    a->transform().setForward({0, 0, 1e-6f});
    // Exact equality is meant: a direction too short to use must leave the stored rotation
    // untouched, not rebuild a nearly equal one.
    EXPECT_EQ(a->transform().rotation(), before);
    a->transform().setRotation(math::Euler(0, 90, 0));
    a->transform().setUp({0, 1, 0}); // writing up discards the yaw
    EXPECT_THAT(a->transform().forward(), VecNear(Vec3(0, 0, 1)));
}

TEST_F(SceneGraphTest, ParentingKeepsWorldPoseAndComposesChildren) {
    GameObject* p = Make("P");
    p->transform().setPosition({0, 1, 2});
    p->transform().setRotation(math::Euler(0, 90, 0));
    p->transform().setLocalScale({2, 2, 2});
    GameObject* c = Make("C");
    c->transform().setPosition({0, 1, 5});
    c->transform().SetParent(&p->transform());
    // The world pose survives the change of parent, so the local one has to absorb the parent's:
    // under a scale of 2, a world scale of 1 becomes a local scale of 0.5.
    EXPECT_THAT(c->transform().position(), VecNear(Vec3(0, 1, 5)));
    EXPECT_THAT(c->transform().lossyScale(), VecNear(Vec3(1, 1, 1)));
    EXPECT_THAT(c->transform().localScale(), VecNear(Vec3(0.5f, 0.5f, 0.5f)));
    // Moving the parent carries the child; the local pose is unchanged.
    p->transform().setPosition({0, 1, 3});
    // The parent moved by 1 along z. A translation is passed on unscaled, so the child goes from z
    // 5 to 6.
    EXPECT_THAT(c->transform().position(), VecNear(Vec3(0, 1, 6)));
    EXPECT_THAT(p->transform().InverseTransformPoint(c->transform().position()),
                VecNear(c->transform().localPosition()));
    // The explicit keep-local form.
    GameObject* d = Make("D");
    d->transform().setLocalPosition({0, 0, 1});
    d->transform().SetParent(&p->transform(), false);
    EXPECT_THAT(d->transform().localPosition(), VecNear(Vec3(0, 0, 1)));
    EXPECT_THAT(d->transform().position(),
                VecNear(Vec3(2, 1, 3))); // parent's yaw 90 turns +z to +x, scale 2
    // A node can't become its own descendant.
    p->transform().SetParent(&d->transform());
    // D is already a child of P, so the request is refused and P stays a root. Accepting it would
    // close a loop, and a walk up the parents would never end.
    EXPECT_EQ(p->transform().parent(), nullptr);
}

// Lookups by class find subclasses and implementers of interfaces, and nothing else, whether
// the class has its own type entry or not.
TEST_F(SceneGraphTest, LookupsByClassFindSubclassesAndInterfacesOnly) {
    GameObject* gun = Make("Gun");
    gun->AddComponent<Gun>();
    GameObject* pivot = Make("PivotGun");
    pivot->AddComponent<Listener>();
    pivot->AddComponent<PivotGun>();
    GameObject* spare = Make("Spare");
    spare->AddComponent<SpareGun>();
    // The flags give, for each object, which of the six classes a lookup must find. The false ones
    // matter as much: a SpareGun shares Gun's type entry, yet a plain Gun must not be found as a
    // SpareGun.
    struct Case {
        GameObject* object;
        bool gun, pivot, spare, aimable, behaviour, listener;
    } cases[] = {
        {gun, true, false, false, false, true, false},
        {pivot, true, true, false, true, true, true},
        {spare, true, false, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object->name());
        EXPECT_EQ(c.object->GetComponent<Gun>() != nullptr, c.gun);
        EXPECT_EQ(c.object->GetComponent<PivotGun>() != nullptr, c.pivot);
        EXPECT_EQ(c.object->GetComponent<SpareGun>() != nullptr, c.spare);
        EXPECT_EQ(c.object->GetComponent<Aimable>() != nullptr, c.aimable);
        EXPECT_EQ(c.object->GetComponent<Behaviour>() != nullptr, c.behaviour);
        EXPECT_EQ(c.object->GetComponent<Listener>() != nullptr, c.listener);
    }
    // The first of the class in component order, the subclass counted.
    EXPECT_EQ(pivot->GetComponent<Behaviour>(), pivot->GetComponent<Listener>());
    EXPECT_EQ(pivot->GetComponents<Gun>().size(), 1u);
    // The Gun, the PivotGun and the SpareGun each count once.
    EXPECT_EQ(rt.FindObjectsOfType<Gun>().size(), 3u);
}

TEST_F(SceneGraphTest, LookupsInDescendantsFollowHierarchyOrderAndActivity) {
    GameObject* a = Make("A");
    GameObject* b = Make("B", a);
    GameObject* d = Make("D", b);
    GameObject* c = Make("C", a);
    for (GameObject* o : {a, b, d, c})
        o->AddComponent<Gun>()->rounds = o->name()[0];
    auto names = [&](bool includeInactive) {
        std::string s;
        for (Gun* g : a->GetComponentsInChildren<Gun>(includeInactive))
            s += g->name();
        return s;
    };
    // Depth first: D, the child of B, comes before B's sibling C. Level by level it would be
    // "ABCD".
    EXPECT_EQ(names(false), "ABDC");
    c->SetActive(false);
    EXPECT_EQ(names(false), "ABD");
    EXPECT_EQ(names(true), "ABDC");
    c->SetActive(true);
    b->SetActive(false);
    // Switching off B hides D as well, although D itself was never switched off.
    EXPECT_EQ(names(false), "AC");
    // Lookups on the object itself ignore activity; across the scene they don't.
    EXPECT_NE(b->GetComponent<Gun>(), nullptr);
    d->setTag("T");
    // D is inactive only through its parent B, and that is enough to keep it from being found.
    EXPECT_EQ(rt.FindWithTag("T"), nullptr);
    b->SetActive(true);
    EXPECT_EQ(rt.FindWithTag("T"), d);
    EXPECT_EQ(rt.FindObjectOfType<Gun>()->name(), "A");
    EXPECT_EQ(rt.FindObjectOfType<Listener>(), nullptr);
    // The search starts at the object itself, so D's own Gun comes before those of B and A.
    EXPECT_EQ(d->GetComponentInParent<Gun>()->name(), "D");
}

TEST_F(SceneGraphTest, CopiesRemapInsideReferencesAndShareOutsideOnes) {
    GameObject* mountTemplate = rt.CreateTemplateObject("B");
    GameObject* plane = rt.CreateTemplateObject("Plane");
    GameObject* gunObject = Make("G");
    // Made as ordinary objects, G and M become part of the template by being placed under it.
    gunObject->transform().SetParent(&plane->transform(), false);
    GameObject* muzzle = Make("M");
    muzzle->transform().SetParent(&gunObject->transform(), false);
    auto* gun = gunObject->AddComponent<Gun>();
    gun->point = &muzzle->transform();
    gun->mount = mountTemplate;
    gun->rounds = 3;
    gun->fired = 5;
    Listener* l = Make("L")->AddComponent<Listener>();
    gun->onFired.Subscribe(l, &Listener::OnFired);

    GameObject* copy = rt.Instantiate(*plane, Vec3(0, 2, 5));
    EXPECT_EQ(copy->name(), "Plane(Copy)");
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_THAT(copy->transform().position(), VecNear(Vec3(0, 2, 5)));
    Gun* g2 = copy->GetComponentInChildren<Gun>();
    ASSERT_NE(g2, nullptr);
    EXPECT_NE(g2, gun);
    // The muzzle lies inside the copied tree, so the reference must lead to the copy's own M. Left
    // as it was, every copy would aim from the template's muzzle.
    EXPECT_EQ(g2->point.get(), copy->transform().Find("G/M"));
    // The mount lies outside the copied tree, so the copy and the template refer to the same
    // object.
    EXPECT_EQ(g2->mount.get(), mountTemplate);
    EXPECT_EQ(g2->rounds, 3);
    EXPECT_EQ(g2->fired, 0);          // runtime fields start at their defaults
    EXPECT_TRUE(g2->onFired.empty()); // events start without subscribers
    g2->onFired.Raise(1);
    // The listener is subscribed to the template's event only, so a raise on the copy must not
    // reach it.
    EXPECT_TRUE(l->heard.empty());

    // The component form returns the matching component of the copy; the inactive form runs
    // nothing until activated.
    Gun* g3 = rt.Instantiate(*gun);
    // Given a component, the copy is made of its own object and what hangs below it, so G is the
    // root here and its muzzle is found at "M" instead of "G/M".
    EXPECT_EQ(g3->gameObject().name(), "G(Copy)");
    EXPECT_EQ(g3->point.get(), g3->transform().Find("M"));
    GameObject* quiet = rt.Instantiate(*plane, {}, {}, nullptr, true);
    EXPECT_FALSE(quiet->activeSelf());
    // The lookup has to include inactive objects, or it would return null here.
    EXPECT_FALSE(quiet->GetComponentInChildren<Gun>(true)->awoken());
    // Making an inactive copy must not leave the template's own objects switched off.
    EXPECT_TRUE(plane->transform().Find("G")->gameObject().activeSelf());
}

TEST_F(SceneGraphTest, ACopyThatMakesCopiesAsItWakesIsStillReturned) {
    // The component form finds its copy after the copy's own wake-up has made others.
    GameObject* bullet = rt.CreateTemplateObject("Bullet");
    bullet->AddComponent<Gun>();
    GameObject* owner = rt.CreateTemplateObject("Owner");
    auto* pool = owner->AddComponent<Pool>();
    pool->mount = bullet;
    // Waking the copy creates a Bullet(Copy) before this returns. Taking the object made last for
    // the result would find the bullet, which has no Pool.
    Pool* copy = rt.Instantiate(*pool);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject().name(), "Owner(Copy)");
    EXPECT_NE(rt.Find("Bullet(Copy)"), nullptr) << "the copy made its own copy as it woke";
}

TEST_F(SceneGraphTest, EventsSnapshotOnRaiseAndDropDestroyedSubscribers) {
    Gun* gun = Make("G")->AddComponent<Gun>();
    Listener* a = Make("A")->AddComponent<Listener>();
    Listener* b = Make("B")->AddComponent<Listener>();
    gun->onFired.Subscribe(a, &Listener::OnFired);
    gun->onFired.Subscribe(b, &Listener::OnFired);
    gun->onFired.Subscribe(a, &Listener::Other);
    // During a raise, A unsubscribes B and subscribes again: the raise still calls the list
    // it began with.
    gun->onFired.Subscribe(nullptr, 1, [&](int) {
        gun->onFired.Unsubscribe(b, &Listener::OnFired);
        gun->onFired.Subscribe(b, &Listener::Other);
    });
    gun->onFired.Raise(2);
    EXPECT_EQ(a->heard, (std::vector<int>{2, -2}));
    // The lambda comes last in the list, after B has heard 2. Its new subscription of B to Other
    // must wait for the next raise, or -2 would be here too.
    EXPECT_EQ(b->heard, (std::vector<int>{2}));
    // A subscription without an object is removed by its number. Left in place, the lambda would
    // subscribe B to Other once more on the next raise.
    gun->onFired.Unsubscribe(nullptr, 1);
    gun->onFired.Unsubscribe(a, &Listener::Other); // by object and handler: OnFired stays
    a->heard.clear();
    b->heard.clear();
    gun->onFired.Raise(3);
    EXPECT_EQ(a->heard, (std::vector<int>{3}));
    EXPECT_EQ(b->heard, (std::vector<int>{-3}));
    rt.DestroyImmediate(&b->gameObject());
    gun->onFired.Raise(4);
    // Only A's OnFired is left: B's subscription went with B, without an Unsubscribe.
    EXPECT_EQ(gun->onFired.count(), 1u);
}

TEST_F(SceneGraphTest, SceneSwitchDisablesAllThenDestroysAllKeepingKeptObjects) {
    // The position in this list is the build index, so First is 0 and Next is 1, as the log and
    // activeScene report.
    rt.buildList = {"First", "Next"};
    rt.SetSceneBuilder([](const std::string& name, Runtime& r) {
        if (name == "First") {
            GameObject* m = r.CreateObject("M");
            GameObject* l = r.CreateObject("L");
            l->transform().SetParent(&m->transform(), false);
            GameObject* b = r.CreateObject("B");
            b->transform().SetParent(&l->transform(), false);
            for (GameObject* o : {m, l, b})
                o->AddComponent<Listener>();
        } else {
            r.CreateObject("N");
        }
        return true;
    });
    rt.LoadFirstScene("First");
    GameObject* kept = rt.CreateObject("Kept");
    Listener* keptListener = kept->AddComponent<Listener>();
    // Has to come before the switch, since whatever is not kept is destroyed with the old scene.
    rt.Keep(kept);
    Frame();
    // The listeners subscribed in Awake while the scene was being built, so they hear the event in
    // time.
    EXPECT_EQ(g_calls.front(), "loaded First 0"); // before Start
    g_calls.clear();
    rt.LoadScene("Next");
    rt.LoadScene("Ignored"); // one request at a time
    Frame();
    // Every object is disabled before the first is destroyed, and M can be found even while it and
    // its children are destroyed. The last entry appears once: by then only the kept listener is
    // still subscribed. Its own "disabled" and "start" don't appear, because it stays enabled and
    // has already started.
    std::vector<std::string> expected{
        "M.disabled",          "L.disabled",          "B.disabled",   "M.destroyed M-found",
        "L.destroyed M-found", "B.destroyed M-found", "loaded Next 1"};
    EXPECT_EQ(g_calls, expected);
    EXPECT_EQ(rt.activeScene().name, "Next");
    EXPECT_EQ(rt.activeScene().buildIndex, 1);
    EXPECT_NE(rt.Find("Kept"), nullptr);
    EXPECT_TRUE(keptListener->isActiveAndEnabled());
    Frame();
    EXPECT_EQ(rt.clock().unscaledDelta, 0); // the frame after a switch counts no time
}

// The counts fit a step of 0.02 s with the remainder carried over. At 1/30 s a frame, the total
// after each frame holds 1, 3, 5, 6, 8 and 10 whole steps, which gives 1, 2, 2, 1, 2, 2.
TEST(TimeTest, StepCounts) {
    struct Case {
        std::vector<double> frames;
        double scale;
        std::vector<int> steps;
    } cases[] = {
        {std::vector<double>(6, 1.0 / 30), 1, {1, 2, 2, 1, 2, 2}},
        {std::vector<double>(6, 1.0 / 60), 1, {0, 1, 1, 1, 1, 1}},
        {std::vector<double>(4, 0.05), 1, {2, 3, 2, 3}},
        {std::vector<double>(3, 0.1), 0.5, {2, 3, 2}},
        {std::vector<double>(3, 0.1), 0, {0, 0, 0}},
        {{0.5}, 1, {16}},
    };
    for (auto& c : cases) {
        // A counter keeps its remainder between frames, so each case needs a new one.
        StepCounter counter;
        std::vector<int> got;
        // The cap applies to the real frame time, before scaling. A frame of 0.5 s counts as 1/3
        // s, which holds 16 steps instead of 25.
        for (double f : c.frames)
            got.push_back(counter.Advance(std::min(f, 1.0 / 3) * c.scale));
        EXPECT_EQ(got, c.steps);
    }
}

TEST(TimeTest, ClocksReadAsTheSameFloatWithinAFrame) {
    Runtime rt;
    rt.clock().time = 12345.678901 - 0.0; // as if the run had gone on that long
    // Makes the next frame add no time, so the clock still reads the value set above.
    rt.clock().zeroNextDelta = true;
    rt.Frame(0);
    float first = Time::time();
    float stored = first;
    EXPECT_EQ(Time::time(), stored);
    // The nearest float to 12345.678901. Floats of this size lie about 0.001 apart, so the reading
    // is rounded, and it has to be rounded the same way each time.
    EXPECT_EQ(stored, 12345.6787109375f);
    rt.Frame(1.0 / 30);
    // A thirtieth of a second is well above that spacing, so the float has to change.
    EXPECT_NE(Time::time(), stored);
}

TEST(TimeTest, TimeScaleTakesEffectNextFrameAndFramesAreCapped) {
    Runtime rt;
    rt.Frame(0);
    Time::setTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    // Frame takes the time since the start, not the length of the frame: after Frame(0) this one
    // lasts 0.1 s, which the scale halves to 0.05.
    rt.Frame(0.1);
    EXPECT_NEAR(Time::deltaTime(), 0.05, 1e-6);
    rt.Frame(1.1); // a long stall: capped at 1/3 s before scaling
    EXPECT_NEAR(Time::deltaTime(), 0.5 / 3, 1e-6);
    // From 0.1 to 1.1 is a full second. The unscaled delta reports it uncapped, while the scaled
    // one is cut to 1/3 and then halved.
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0, 1e-6);
}

} // namespace
