// The behaviour lifecycle and the frame's order.
#include "engine/core/FieldCodecs.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeHooks.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// One log for all recorders, so the order of entries across objects can be checked too.
std::vector<std::string> g_log;

// Logs each callback as the object's name plus a suffix, as in "A.start". The name is read from
// the object at the time of the call, so a copy made from T shows up as "T(Copy)".
class Recorder : public Behaviour {
    SKY_COMPONENT(Recorder, Behaviour)
    std::string label = "R";
    Ref<GameObject> other;
    void Awake() override { g_log.push_back(Label() + ".created"); }
    void OnEnable() override { g_log.push_back(Label() + ".enabled"); }
    void Start() override { g_log.push_back(Label() + ".start"); }
    void FixedUpdate() override { g_log.push_back(Label() + ".step"); }
    void Update() override {
        g_log.push_back(Label() + ".update");
        // Runs after the update entry is logged, so whatever it causes appears behind "A.update"
        // in the log.
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { g_log.push_back(Label() + ".late"); }
    void OnDisable() override { g_log.push_back(Label() + ".disabled"); }
    void OnDestroy() override { g_log.push_back(Label() + ".destroyed"); }
    void OnApplicationPause(bool p) override {
        g_log.push_back(Label() + (p ? ".paused" : ".resumed"));
    }
    // The game time in the entry, printed with six decimals, shows in which frame the delayed call
    // ran.
    void Ping() { g_log.push_back(Label() + ".ping@" + std::to_string(Time::time())); }
    std::string Label() const { return gameObject().name(); }
    std::function<void(Recorder&)> onUpdate;
};

SKY_REFLECT(Recorder) {
    SKY_FIELD(label);
    SKY_FIELD(other);
    // Invoke looks methods up by name, so Ping must be registered here to be callable that way.
    r.Method("Ping", &Recorder::Ping);
}

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    // Frames of a fixed length, starting at real time 0; 0.02 s frames run one step each.
    void Frames(int n, double dt = 0.02) {
        // The clock moves on after the frame, so dt is the gap that follows it. After Frames(1,
        // 0.25) the next frame runs at 0.25, whatever length the next call passes.
        for (int i = 0; i < n; ++i) {
            rt.Frame(now);
            now += dt;
        }
    }
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = rt.CreateObject(name);
        if (parent) o->transform().SetParent(&parent->transform(), false);
        return o;
    }
    // Empties the log as well, so an expectation covers just what happened since the previous
    // call.
    std::vector<std::string> Take() {
        auto out = g_log;
        g_log.clear();
        return out;
    }
    Runtime rt;
    double now = 0;
};

using Log = std::vector<std::string>;

TEST_F(LifecycleTest, AddedToActiveObjectIsCreatedAndEnabledAtOnceThenStartedAtFirstFrame) {
    GameObject* a = Make("A");
    a->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Log{"A.created", "A.enabled"}));
    Frames(1); // first frame: no physics step (time 0)
    EXPECT_EQ(Take(), (Log{"A.start", "A.update", "A.late"}));
}

// Awake depends on the object being active, OnEnable and Start also on the behaviour's own flag.
// The last frame is the second one, at 0.02 s, so it has a physics step, and Start comes before
// that step.
TEST_F(LifecycleTest, FlagOffOnActivationGivesCreatedOnlyUntilEnabled) {
    GameObject* a = Make("A");
    a->SetActive(false);
    auto* r = a->AddComponent<Recorder>();
    r->setEnabled(false);
    EXPECT_TRUE(Take().empty());
    a->SetActive(true);
    EXPECT_EQ(Take(), (Log{"A.created"}));
    Frames(1);
    EXPECT_TRUE(Take().empty());
    r->setEnabled(true);
    EXPECT_EQ(Take(), (Log{"A.enabled"}));
    Frames(1);
    EXPECT_EQ(Take(), (Log{"A.start", "A.step", "A.update", "A.late"}));
}

TEST_F(LifecycleTest, DeactivateAndReactivateDoesNotStartAgain) {
    GameObject* a = Make("A");
    a->AddComponent<Recorder>();
    Frames(1);
    Take();
    a->SetActive(false);
    a->SetActive(false); // the current value: nothing
    a->SetActive(true);
    Frames(1);
    EXPECT_EQ(Take(), (Log{"A.disabled", "A.enabled", "A.step", "A.update", "A.late"}));
}

TEST_F(LifecycleTest, ActivationWalksPreOrderAndSkipsInactiveChildren) {
    GameObject* a = Make("A");
    GameObject* b = Make("B", a);
    GameObject* d = Make("D", b);
    GameObject* c = Make("C", a);
    a->SetActive(false);
    // The order A, B, D, C is the pre-order of the tree. C is switched off itself, so activating A
    // does not even run its Awake. An object gets both of its calls before the walk goes on to the
    // next one.
    for (GameObject* o : {a, b, d, c})
        o->AddComponent<Recorder>();
    c->SetActive(false);
    a->SetActive(true);
    EXPECT_EQ(Take(),
              (Log{"A.created", "A.enabled", "B.created", "B.enabled", "D.created", "D.enabled"}));
    a->SetActive(false);
    EXPECT_EQ(Take(), (Log{"A.disabled", "B.disabled", "D.disabled"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheFrameEndAndRunsThreePasses) {
    GameObject* a = Make("A");
    GameObject* b = Make("B", a);
    GameObject* d = Make("D", b);
    a->AddComponent<Recorder>();
    b->AddComponent<Recorder>();
    d->AddComponent<Recorder>();
    Frames(1);
    Take();
    Ref<GameObject> refB = b;
    bool foundInLate = false;
    // Called from A's Update, before B has had its own. B and its child D still finish the frame,
    // then the whole subtree is disabled before any of it is destroyed. These lambdas capture
    // locals by reference, so no frame may run after the test body returns.
    a->GetComponent<Recorder>()->onUpdate = [&](Recorder&) { rt.Destroy(b); };
    // B's after-frame update still runs and B is still found by name.
    b->GetComponent<Recorder>()->onUpdate = [&](Recorder&) {};
    RuntimeHooks::Add(rt, RuntimeHooks::Hook::Render,
                      [&] { foundInLate = rt.Find("B") != nullptr; });
    Frames(1);
    EXPECT_TRUE(foundInLate);
    EXPECT_EQ(Take(),
              (Log{"A.step", "B.step", "D.step", "A.update", "B.update", "D.update", "A.late",
                   "B.late", "D.late", "B.disabled", "D.disabled", "B.destroyed", "D.destroyed"}));
    EXPECT_EQ(refB.get(), nullptr);
    EXPECT_EQ(a->transform().childCount(), 0u);
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateStartsAtLateUpdateStartPoint) {
    GameObject* a = Make("A");
    auto* ra = a->AddComponent<Recorder>();
    Frames(1);
    Take();
    ra->onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        Make("N")->AddComponent<Recorder>();
    };
    Frames(1);
    // Made during Update: started at the after-frame start point and, being made in an earlier
    // phase, called in this frame's after-frame update; its first Update is next frame.
    EXPECT_EQ(Take(),
              (Log{"A.step", "A.update", "N.created", "N.enabled", "N.start", "A.late", "N.late"}));
    Frames(1);
    EXPECT_EQ(Take(), (Log{"A.step", "N.step", "A.update", "N.update", "A.late", "N.late"}));
}

TEST_F(LifecycleTest, CopyMadeInFirstOfThreeStepsGetsTheOtherTwo) {
    // 1/30 s frames run 1, 2, 2 steps; the third frame has two steps.
    GameObject* tmpl = rt.CreateTemplateObject("T");
    tmpl->AddComponent<Recorder>();
    GameObject* a = Make("A");
    a->AddComponent<Recorder>();
    Frames(3, 1.0 / 30); // frames at 0 (no step), 1/30 (1 step), 2/30 (2 steps)
    Take();
    int steps = 0;
    // The hook runs after the FixedUpdate calls of its step, so the copy misses the first step.
    // Its Start comes before the second step begins, and it joins from there.
    RuntimeHooks::Add(rt, RuntimeHooks::Hook::PhysicsStep, [&] {
        if (++steps == 1) rt.Instantiate(*tmpl);
    });
    // With 0.02 s steps, three had run by 0.0667 s (0.02, 0.04, 0.06). At 0.1267 s the steps at
    // 0.08, 0.10 and 0.12 are due. The 0.0067 s left over keeps the count away from a rounding
    // edge.
    now = (2.0 / 30) + 0.06; // 0.06 s later: three steps
    Frames(1);
    Log log = Take();
    Log expected{"A.step",   "T(Copy).created", "T(Copy).enabled", "T(Copy).start",
                 "A.step",   "T(Copy).step",    "A.step",          "T(Copy).step",
                 "A.update", "T(Copy).update",  "A.late",          "T(Copy).late"};
    EXPECT_EQ(log, expected);
}

TEST_F(LifecycleTest, DelayedCallsRunAfterUpdateInDueOrder) {
    GameObject* a = Make("A");
    auto* r = a->AddComponent<Recorder>();
    Frames(1, 0.25);
    Take();
    // time is 0 at the first frame; frames of 0.25 s: 0.25, 0.5, ...
    r->Invoke("Ping", 0.5f);
    r->Invoke("Unknown", 0.1f); // dropped without a message
    Frames(3, 0.25);
    Log log = Take();
    std::vector<std::string> pings;
    for (auto& l : log)
        if (l.find("ping") != std::string::npos) pings.push_back(l);
    ASSERT_EQ(pings.size(), 1u);
    EXPECT_EQ(pings[0], "A.ping@0.500000");
    // after update, before late update
    auto it = std::find(log.begin(), log.end(), pings[0]);
    // Guards the read of the entry before the ping.
    ASSERT_NE(it, log.begin());
    EXPECT_EQ(*(it - 1), "A.update");
    EXPECT_EQ(*(it + 1), "A.late");
}

TEST_F(LifecycleTest, DelayedCallsHoldAtTimeScaleZeroAndDieWithTheBehaviour) {
    GameObject* a = Make("A");
    auto* r = a->AddComponent<Recorder>();
    Frames(1, 0.5);
    Time::setTimeScale(0);
    r->Invoke("Ping", 0.5f);
    Frames(10, 0.5);
    EXPECT_TRUE(r->IsInvoking("Ping"));
    Time::setTimeScale(1);
    // The first frame after this is capped at 1/3 s of game time, short of the 0.5 s due time, and
    // the object is gone at its end.
    rt.Destroy(a);
    Frames(5, 0.5);
    // The log was never emptied in this test, so this also covers the ten frames at scale zero.
    for (auto& l : g_log)
        EXPECT_EQ(l.find("ping"), std::string::npos) << l;
}

TEST_F(LifecycleTest, DelayScheduledAtTenWithHalfSecondFramesRunsAtThirteen) {
    GameObject* a = Make("A");
    auto* r = a->AddComponent<Recorder>();
    // Frames of 0.5 s of game time: real frames are capped at 1/3 s, so scale 0.25 s by 2.
    Time::setTimeScale(2);
    // Quarters and halves are exact in binary, so the times add up without rounding and the call
    // falls due exactly on the sixth frame below, at 13.
    Frames(21, 0.25); // frame 1 at time 0 ... frame 21 at time 10
    ASSERT_FLOAT_EQ(Time::time(), 10.0f);
    r->Invoke("Ping", 3);
    Take();
    Frames(6, 0.25);
    Time::setTimeScale(1);
    Log log = Take();
    auto ping = std::find_if(log.begin(), log.end(),
                             [](auto& s) { return s.find("ping") != std::string::npos; });
    ASSERT_NE(ping, log.end());
    EXPECT_EQ(*ping, "A.ping@13.000000");
}

TEST_F(LifecycleTest, PauseAndResumeReachRunningBehaviours) {
    GameObject* a = Make("A");
    a->AddComponent<Recorder>();
    Frames(2);
    Take();
    rt.EnterBackground();
    EXPECT_EQ(Take(), (Log{"A.paused"}));
    rt.ReturnFromBackground();
    now += 10; // time in the background is not counted
    float before = Time::time();
    // The first frame after the return adds no game time; it just takes up the clock again from
    // the new real time.
    Frames(1);
    EXPECT_EQ(Take().front(), "A.resumed");
    EXPECT_FLOAT_EQ(Time::time(), before);
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoUpdatesButKeepsItsDelayedCalls) {
    GameObject* a = Make("A");
    auto* r = a->AddComponent<Recorder>();
    Frames(1, 0.1);
    r->Invoke("Ping", 0.1f);
    r->setEnabled(false);
    Take();
    Frames(2, 0.1);
    Log log = Take();
    ASSERT_EQ(log.size(), 1u);
    // The time is left out of the comparison: 0.1 is not exact in binary, so rounding may decide
    // which of the two frames runs the call.
    EXPECT_EQ(log[0].substr(0, 6), "A.ping");
}

TEST_F(LifecycleTest, HandlesReadAsNoneAfterDestroy) {
    GameObject* a = Make("A");
    auto* r = a->AddComponent<Recorder>();
    Ref<Recorder> ref = r;
    Ref<Transform> tr = &a->transform();
    EXPECT_EQ(ref.get(), r);
    EXPECT_EQ(tr.get(), &a->transform());
    // Takes effect at once, without a frame. From here r dangles, so the checks go through ref.
    // The object and its transform stay until the object itself is destroyed.
    rt.DestroyImmediate(r);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(tr.get(), nullptr);
    rt.DestroyImmediate(a);
    EXPECT_EQ(tr.get(), nullptr);
}

} // namespace
