// The real-time countdown: it counts through pauses of the game, not through pauses of its own
// or time in the background, and raises its event once.
#include "core/Timer.h"

#include "core/Game.h"
#include "engine/core/Time.h"
#include "support/RuntimeFixture.h"

namespace {

class TimerTest : public RuntimeFixture {
protected:
    // The runtime's first frame counts no time; quarter seconds keep every clock value exact.
    void SetUp() override { Frames(1, 0.25); }
    void Listen(Timer* t) {
        t->onTimeUp.Subscribe(nullptr, 1, [this](Timer* raised) {
            ++raised_;
            last_ = raised;
        });
    }
    int raised_ = 0;
    Timer* last_ = nullptr;
};

TEST_F(TimerTest, CountsRealTimeWhileTheGameIsPausedAndRaisesOnce) {
    Game::setPause(true);
    Frames(1);
    ASSERT_EQ(engine::Time::timeScale(), 0);
    Timer* t = Timer::Create(1);
    Listen(t);
    Frames(1, 0.25); // start: counting begins at this frame's real time
    EXPECT_FLOAT_EQ(t->current(), 0);
    Frames(3, 0.25);
    EXPECT_FLOAT_EQ(t->current(), 0.75f);
    EXPECT_EQ(raised_, 0);
    Frames(1, 0.25);
    EXPECT_EQ(raised_, 1);
    EXPECT_EQ(last_, t);
    EXPECT_FLOAT_EQ(t->rate(), 1);
    Frames(4, 0.25);
    EXPECT_EQ(raised_, 1);
    EXPECT_FLOAT_EQ(t->current(), 1); // nothing more is counted
}

TEST_F(TimerTest, ZeroDurationNeverRaisesAndReadsRateOne) {
    Timer* t = Timer::Create();
    Listen(t);
    Frames(5, 0.25);
    EXPECT_EQ(raised_, 0);
    EXPECT_FLOAT_EQ(t->current(), 0);
    EXPECT_FLOAT_EQ(t->rate(), 1);
}

TEST_F(TimerTest, PausedTimeAndBackgroundTimeAreNotCounted) {
    Timer* t = Timer::Create(10);
    Frames(2, 0.5); // started, then 0.5 s counted
    t->Pause(true);
    Frames(4, 0.5);
    t->Pause(false);
    Frames(1, 0.5);
    EXPECT_FLOAT_EQ(t->current(), 1);

    AwayFor(30);
    Frames(1, 0.5); // back: counts no time
    Frames(1, 0.5);
    EXPECT_FLOAT_EQ(t->current(), 1.5f);
}

TEST_F(TimerTest, SetTimeRestartsTheCountdown) {
    Timer* t = Timer::Create(0.5f);
    Listen(t);
    Frames(3, 0.25);
    EXPECT_EQ(raised_, 1);
    t->SetTime(1);
    EXPECT_FLOAT_EQ(t->current(), 0);
    Frames(4, 0.25);
    EXPECT_EQ(raised_, 2);
    EXPECT_FLOAT_EQ(t->rate(), 1);
}

TEST_F(TimerTest, TimersShareOneObjectAndRemoveTakesOnlyTheComponent) {
    Timer* a = Timer::Create(1);
    Timer* b = Timer::Create(2);
    EXPECT_EQ(&a->gameObject(), &b->gameObject());
    EXPECT_EQ(a->gameObject().name(), "Timer");
    engine::Ref<Timer> refA = a;
    a->Remove();
    Frames(1);
    EXPECT_EQ(refA.get(), nullptr);
    EXPECT_EQ(rt.Find("Timer")->GetComponent<Timer>(), b);
}

} // namespace
