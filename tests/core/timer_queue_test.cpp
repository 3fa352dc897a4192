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

TEST_F(Clocked, ALateTickComesOnceAndTheNextCountsFromIt) {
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
