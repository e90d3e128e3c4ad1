// Events edited while they are raised: which raise calls which subscriber, nested raises, an
// event destroyed by its own handler.
#include "engine/core/Event.h"

#include "engine/core/FieldCodecs.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

class Ear : public Behaviour {
    SKY_COMPONENT(Ear, Behaviour)

public:
    std::vector<std::string>* log = nullptr;
    void Hear(int n) { log->push_back(gameObject().name() + std::to_string(n)); }
};
SKY_REFLECT(Ear) {}

class EventTest : public RuntimeFixture {
protected:
    Ear* MakeEar(const std::string& name) {
        Ear* e = Make(name)->AddComponent<Ear>();
        e->log = &log;
        return e;
    }
    std::vector<std::string> log;
};

TEST_F(EventTest, ANestedRaiseSeesTheEditsMadeBeforeItAndTheOuterOneKeepsItsList) {
    Event<int> ev;
    Ear* a = MakeEar("A");
    Ear* b = MakeEar("B");
    Ear* c = MakeEar("C");
    ev.Subscribe(a, &Ear::Hear);
    // The first raise drops B and adds C, then raises again from inside: the inner raise
    // calls A and C, the outer one still calls B (present when it began) and not C.
    ev.Subscribe(nullptr, 1, [&](int n) {
        if (n != 1) return;
        ev.Unsubscribe(b, &Ear::Hear);
        ev.Subscribe(c, &Ear::Hear);
        ev.Raise(2);
    });
    ev.Subscribe(b, &Ear::Hear);
    ev.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A1", "A2", "C2", "B1"}));
    EXPECT_EQ(ev.count(), 3u);

    log.clear();
    ev.Raise(3);
    EXPECT_EQ(log, (std::vector<std::string>{"A3", "C3"}));
}

TEST_F(EventTest, UnsubscribingEveryOneOfAnObjectWhileRaisingSkipsThemFromTheNextRaise) {
    Event<int> ev;
    Ear* a = MakeEar("A");
    Ear* b = MakeEar("B");
    ev.Subscribe(a, &Ear::Hear);
    ev.Subscribe(nullptr, 7, [&](int) { ev.UnsubscribeAll(a); });
    ev.Subscribe(a, &Ear::Hear);
    ev.Subscribe(b, &Ear::Hear);
    ev.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A1", "A1", "B1"}));
    EXPECT_EQ(ev.count(), 2u);
    log.clear();
    ev.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"B2"}));
    // Subscribing again after a removal in place: still in order, once.
    ev.Subscribe(a, &Ear::Hear);
    log.clear();
    ev.Raise(3);
    EXPECT_EQ(log, (std::vector<std::string>{"B3", "A3"}));
}

TEST_F(EventTest, AHandlerThatDestroysTheEventEndsTheRaiseThere) {
    struct Holder {
        Event<int> ev;
    };
    auto holder = std::make_unique<Holder>();
    Ear* a = MakeEar("A");
    Ear* b = MakeEar("B");
    holder->ev.Subscribe(a, &Ear::Hear);
    holder->ev.Subscribe(nullptr, 1, [&](int) { holder.reset(); });
    holder->ev.Subscribe(b, &Ear::Hear);
    holder->ev.Raise(1);
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"A1"}));
}

TEST_F(EventTest, SubscribingManyFromInsideARaiseKeepsTheRunningHandlerIntact) {
    // The list's storage moves as it grows; the handler running is the one it was.
    Event<int> ev;
    std::vector<Ear*> ears;
    for (int i = 0; i < 40; ++i)
        ears.push_back(MakeEar("E" + std::to_string(i)));
    int calls = 0;
    const std::string tag = "a capture longer than any small buffer holds";
    ev.Subscribe(nullptr, 1, [&, tag](int) {
        ++calls;
        for (Ear* e : ears)
            ev.Subscribe(e, &Ear::Hear);
        EXPECT_EQ(tag, "a capture longer than any small buffer holds");
    });
    ev.Raise(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.empty());
    ev.Unsubscribe(nullptr, 1);
    ev.Raise(2);
    EXPECT_EQ(log.size(), 40u);
}

} // namespace
