#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/timer_queue.h"

namespace {

// Two timers that log their ticks with the time they saw.
struct Clocked : ::testing::Test {
    TimerQueue q;
    std::vector<std::string> log;
    TimerQueue::Id a = q.add([this] { log.push_back("a@" + std::to_string(q.now())); });
    TimerQueue::Id b = q.add([this] { log.push_back("b@" + std::to_string(q.now())); });
};

TEST_F(Clocked, TicksEveryIntervalWhileEnabled) {
    q.setInterval(a, 140);
    q.setEnabled(a, true);
    q.wait(420);
    EXPECT_EQ(log, (std::vector<std::string>{"a@140", "a@280", "a@420"}));
}

TEST_F(Clocked, ReassertingLeavesTheCountdownAlone) {
    q.setInterval(a, 400);
    q.setEnabled(a, true);
    q.wait(300);
    q.setEnabled(a, true);   // enabled already
    q.setInterval(a, 400);   // the same interval
    q.wait(100);
    EXPECT_EQ(log, (std::vector<std::string>{"a@400"}));
}

TEST_F(Clocked, ReenablingStartsAFreshCountdown) {
    q.setInterval(a, 400);
    q.setEnabled(a, true);
    q.wait(300);
    q.setEnabled(a, false);
    q.setEnabled(a, true);
    q.wait(399);
    EXPECT_TRUE(log.empty());
    q.wait(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a@700"}));
}

TEST_F(Clocked, AChangedIntervalRestartsARunningCountdown) {
    q.setInterval(a, 3000);
    q.setEnabled(a, true);
    q.wait(1000);
    q.setInterval(a, 5000);
    q.wait(4999);
    EXPECT_TRUE(log.empty());
    q.wait(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a@6000"}));
}

TEST_F(Clocked, EqualDeadlinesRunInTheOrderTheirCountdownsStarted) {
    q.setInterval(b, 200);
    q.setEnabled(b, true);
    q.wait(100);
    q.setInterval(a, 100);
    q.setEnabled(a, true);  // due at 200 like b, started later
    q.wait(100);
    EXPECT_EQ(log, (std::vector<std::string>{"b@200", "a@200"}));
}

TEST_F(Clocked, TheVirtualClockDeliversEveryTickAtItsTime) {
    q.setInterval(a, 300);
    q.setEnabled(a, true);
    q.advanceTo(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"a@300", "a@600", "a@900"}));
}

TEST_F(Clocked, ALateTickComesOnceAndTheMissedPeriodsAreSkipped) {
    q.setInterval(a, 100);
    q.setEnabled(a, true);
    q.setInterval(b, 250);
    q.setEnabled(b, true);
    // The real clock: the queue is driven long after both deadlines.
    q.catchUp(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1000", "b@1000"}));
    q.catchUp(1099);
    EXPECT_EQ(log.size(), 2u);
    q.catchUp(1100);
    EXPECT_EQ(log.back(), "a@1100");
}

// The real clock delivers every tick a few milliseconds late, as an event loop does. The lateness
// must not add up: over ten minutes a 140 ms timer ticks on its grid, every 140 ms.
TEST_F(Clocked, ARepeatingTimerKeepsItsPeriodOnALateClock) {
    q.setInterval(a, 140);
    q.setEnabled(a, true);
    const TimerQueue::Ms lateness[] = {1, 0, 7, 3, 139, 12};
    int ticks = 0;
    for (TimerQueue::Ms next; (next = q.nextDeadline()) <= 600000; ++ticks) {
        ASSERT_EQ(next, 140 * (ticks + 1));
        q.catchUp(next + lateness[ticks % 6]);
    }
    EXPECT_EQ(ticks, 600000 / 140);
    EXPECT_EQ(log.size(), static_cast<std::size_t>(ticks));
}

TEST_F(Clocked, OnALateClockAFreshCountdownStartsFromNow) {
    q.setInterval(a, 140);
    q.setEnabled(a, true);
    q.catchUp(150);  // a ticks 10 ms late, its next deadline stays at 280
    q.setInterval(b, 100);
    q.setEnabled(b, true);  // a fresh countdown: due 100 ms from now
    q.catchUp(200);
    q.setInterval(a, 50);  // a changed interval restarts the countdown from now: due at 250
    q.catchUp(260);
    EXPECT_EQ(log, (std::vector<std::string>{"a@150", "b@260", "a@260"}));
    EXPECT_EQ(q.nextDeadline(), 300);  // a on the grid of its restart at 200
}

// Deadlines are 64-bit milliseconds; none of them may overflow, whatever the caller asks.
TEST(TimerQueue, NoCallOverflowsTheClock) {
    TimerQueue q;
    int ticks = 0;
    auto t = q.add([&] { ++ticks; });
    q.setInterval(t, 140);
    q.setEnabled(t, true);
    q.catchUp(TimerQueue::kNever);  // the real clock at its end: one late tick, and none after
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(q.nextDeadline(), -1);
    q.wait(TimerQueue::kNever);
    EXPECT_EQ(q.now(), TimerQueue::kNever);

    TimerQueue v;
    auto u = v.add([&] { ++ticks; });
    v.advanceTo(TimerQueue::kNever - 100);
    v.setInterval(u, 140);
    v.setEnabled(u, true);  // due past the end of the clock: never
    EXPECT_EQ(v.nextDeadline(), -1);
    v.setInterval(u, 60);   // due at kNever - 40, then never again
    v.wait(TimerQueue::kNever);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(v.now(), TimerQueue::kNever);
}

TEST(TimerQueue, TicksDoNotNest) {
    TimerQueue q;
    int depth = 0, deepest = 0, ticks = 0;
    TimerQueue::Id t = 0;
    t = q.add([&] {
        ++depth, ++ticks;
        deepest = std::max(deepest, depth);
        q.advanceTo(q.now() + 1000);  // a handler that tries to run the queue runs nothing
        --depth;
    });
    q.setInterval(t, 10);
    q.setEnabled(t, true);
    q.wait(30);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(ticks, 3);
}

TEST(TimerQueue, ATickMayStopItselfAndStartAnother) {
    TimerQueue q;
    std::vector<std::string> log;
    TimerQueue::Id second = q.add([&] { log.push_back("second@" + std::to_string(q.now())); });
    TimerQueue::Id first = 0;
    first = q.add([&] {
        log.push_back("first@" + std::to_string(q.now()));
        q.setEnabled(first, false);
        q.setEnabled(second, true);
    });
    q.setInterval(first, 100);
    q.setInterval(second, 50);
    q.setEnabled(first, true);
    q.wait(200);
    EXPECT_EQ(log, (std::vector<std::string>{"first@100", "second@150", "second@200"}));
}

TEST(TimerQueue, ARemovedTimerNeverTicks) {
    TimerQueue q;
    int ticks = 0;
    auto t = q.add([&] { ++ticks; });
    q.setInterval(t, 10);
    q.setEnabled(t, true);
    q.remove(t);
    q.wait(100);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(q.nextDeadline(), -1);
}

}  // namespace
