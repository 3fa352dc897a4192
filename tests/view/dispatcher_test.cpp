#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/qt/dispatcher.h"

namespace {

using Ms = TimerQueue::Ms;
using Ns = Dispatcher::Ns;
constexpr Ns kMs = 1'000'000;
constexpr Ns kEnd = std::numeric_limits<Ns>::max();

// A dispatcher on a clock that the test moves: it starts at `origin` ns with the queue at 1000 ms.
// The origin lies a day ahead of CLOCK_MONOTONIC, so the timerfd never fires by itself: the test
// wakes the dispatcher where it wants.
struct DispatcherClock : ::testing::Test {
    const Ns origin = Dispatcher::monotonic() + 86'400'000 * kMs + 654'321;
    Ns now = origin;
    TimerQueue queue;
    int refreshes = 0;
    std::vector<std::string> ticks;
    std::unique_ptr<Dispatcher> dispatcher;

    void SetUp() override {
        queue.advanceTo(1000);
        dispatcher = std::make_unique<Dispatcher>(queue, [this] { ++refreshes; }, [this] { return now; });
    }
    TimerQueue::Id timer(const char* name, int interval) {
        TimerQueue::Id id = queue.add([this, name] { ticks.push_back(name); });
        queue.setInterval(id, interval);
        return id;
    }
    // The wake: the clock at `at`, then what the timerfd's wake runs.
    void wakeAt(Ns at) {
        now = at;
        dispatcher->run({});
    }
    // Passes of the event loop, without waiting for anything.
    static void passes(int n) {
        for (int i = 0; i < n; ++i) QCoreApplication::processEvents();
    }
};

// The queue's ms are whole ms since the origin, rounded down on either side of it, and the first
// ns of a ms is the moment the wake is armed for.
TEST_F(DispatcherClock, MillisecondsStartAtTheirFirstNanosecond) {
    struct Case {
        Ns ns;
        Ms ms;
    } cases[] = {
        {origin, 1000},
        {origin + 1, 1000},
        {origin + kMs - 1, 1000},
        {origin + kMs, 1001},
        {origin + 3500 * kMs - 1, 4499},
        {origin + 3500 * kMs, 4500},
        {origin - 1, 999},
        {origin - kMs, 999},
        {origin - kMs - 1, 998},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ns);
        EXPECT_EQ(dispatcher->msAt(c.ns), c.ms);
    }
    for (Ms ms : {Ms(0), Ms(999), Ms(1000), Ms(1001), Ms(4500), Ms(86'400'000)}) {
        SCOPED_TRACE(ms);
        const Ns at = dispatcher->nsAt(ms);
        EXPECT_EQ(at, origin + (ms - 1000) * kMs);
        EXPECT_EQ(dispatcher->msAt(at), ms);
        EXPECT_EQ(dispatcher->msAt(at - 1), ms - 1);
    }
    // A deadline past the end of the clock is armed at its end, never wrapped round.
    EXPECT_EQ(dispatcher->nsAt(TimerQueue::kNever), kEnd);
    const Ms last = 1000 + (kEnd - origin) / kMs;  // the last ms whose first ns the clock holds
    EXPECT_EQ(dispatcher->nsAt(last), origin + (last - 1000) * kMs);
    EXPECT_EQ(dispatcher->nsAt(last + 1), kEnd);
}

// The timerfd's absolute setting: seconds and ns of the moment; a moment at or before zero is its
// first ns, because a setting of zero disarms the timerfd instead of firing it.
TEST(DispatcherWake, TheSettingOfTheTimerfdIsTheMomentItself) {
    struct Case {
        Ns at;
        time_t sec;
        long nsec;
    } cases[] = {
        {kEnd, kEnd / 1'000'000'000, long(kEnd % 1'000'000'000)},
        {3'500'000'001, 3, 500'000'001},
        {1'000'000'000, 1, 0},
        {999'999'999, 0, 999'999'999},
        {1, 0, 1},
        {0, 0, 1},
        {-5 * kMs, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        const itimerspec spec = Dispatcher::wakeAt(c.at);
        EXPECT_EQ(spec.it_value.tv_sec, c.sec);
        EXPECT_EQ(spec.it_value.tv_nsec, c.nsec);
        EXPECT_EQ(spec.it_interval.tv_sec, 0);
        EXPECT_EQ(spec.it_interval.tv_nsec, 0);
    }
}

// One wake per tick: armed at the deadline's first ns, a wake there finds the tick due, and one a
// ns before finds nothing, whatever the interval.
TEST_F(DispatcherClock, AWakeAtTheDeadlineFindsTheTickDue) {
    for (int interval : {1, 400, 3000, 3500}) {
        SCOPED_TRACE(interval);
        ticks.clear();
        const TimerQueue::Id id = timer("T", interval);
        now += 123'456;  // between two ms
        dispatcher->run([&] { queue.setEnabled(id, true); });
        const Ns first = dispatcher->nsAt(queue.now() + interval);
        EXPECT_EQ(dispatcher->armedAt(), first);
        wakeAt(first - 1);
        EXPECT_TRUE(ticks.empty());
        EXPECT_EQ(dispatcher->armedAt(), first);
        wakeAt(first);
        EXPECT_EQ(ticks, (std::vector<std::string>{"T"}));
        EXPECT_EQ(dispatcher->armedAt(), first + interval * kMs);
        // Late by most of a period, the tick comes once and the next one stays on its grid.
        wakeAt(first + interval * kMs + interval * kMs - 1);
        EXPECT_EQ(ticks, (std::vector<std::string>{"T", "T"}));
        EXPECT_EQ(dispatcher->armedAt(), first + 2 * interval * kMs);
        dispatcher->run([&] { queue.remove(id); });
    }
}

// With no timer enabled the wake is disarmed; the next enabled timer arms it again.
TEST_F(DispatcherClock, AnIdlePanelDisarmsTheWake) {
    const TimerQueue::Id a = timer("A", 140), b = timer("B", 3000);
    EXPECT_EQ(dispatcher->armedAt(), -1);
    dispatcher->run([&] {
        queue.setEnabled(a, true);
        queue.setEnabled(b, true);
    });
    EXPECT_EQ(dispatcher->armedAt(), dispatcher->nsAt(1140));
    dispatcher->run([&] { queue.setEnabled(a, false); });
    EXPECT_EQ(dispatcher->armedAt(), dispatcher->nsAt(4000));
    dispatcher->run([&] { queue.setEnabled(b, false); });
    EXPECT_EQ(dispatcher->armedAt(), -1);
    dispatcher->run([&] { queue.setEnabled(b, true); });
    EXPECT_EQ(dispatcher->armedAt(), dispatcher->nsAt(4000));
}

// Disarmed, the timerfd stays silent even where the deadline it was armed for has long passed.
TEST(DispatcherWake, ADisarmedWakeNeverComes) {
    TimerQueue queue;
    int ticks = 0, refreshes = 0;
    TimerQueue::Id id = queue.add([&] { ++ticks; });
    queue.setInterval(id, 10);
    // Ten seconds behind the real clock: a deadline of the dispatcher's is long past for the kernel.
    Dispatcher dispatcher(queue, [&] { ++refreshes; }, [] { return Dispatcher::monotonic() - 10'000 * kMs; });
    dispatcher.run([&] { queue.setEnabled(id, true); });
    dispatcher.run([&] { queue.setEnabled(id, false); });
    EXPECT_EQ(dispatcher.armedAt(), -1);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(ticks, 0);
}

// A deadline that has passed by the time the dispatcher arms (the handler ran long) is armed as it
// is: the timerfd fires at once, and the tick comes once, from the event loop.
TEST(DispatcherWake, ADeadlineThatHasPassedIsDueAtOnce) {
    Ns behind = 10'000 * kMs;  // the dispatcher's clock: the real one, ten seconds behind at first
    TimerQueue queue;
    int ticks = 0;
    TimerQueue::Id id = queue.add([&] { ++ticks; });
    queue.setInterval(id, 10);
    Dispatcher dispatcher(queue, {}, [&] { return Dispatcher::monotonic() - behind; });
    dispatcher.run([&] {
        queue.setEnabled(id, true);
        behind = 0;  // the handler took ten seconds
    });
    EXPECT_LE(dispatcher.armedAt(), Dispatcher::monotonic());
    QTRY_COMPARE_WITH_TIMEOUT(ticks, 1, 10'000);
    EXPECT_GT(dispatcher.armedAt(), Dispatcher::monotonic() - 10 * kMs);
}

// Idle work goes a step per pass of the event loop, in the order it was queued, until each part
// says it is done.
TEST_F(DispatcherClock, IdleWorkRunsAStepAtATimeInOrder) {
    std::vector<std::string> steps;
    auto job = [&](std::string name, int count) {
        return [&steps, name, count, done = 0]() mutable {
            steps.push_back(name + std::to_string(++done));
            return done < count;
        };
    };
    EXPECT_TRUE(dispatcher->idle());
    dispatcher->whenIdle(job("a", 3));
    dispatcher->whenIdle(job("b", 2));
    EXPECT_FALSE(dispatcher->idle());
    EXPECT_TRUE(steps.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(steps.size(), 1u);
    passes(10);
    EXPECT_EQ(steps, (std::vector<std::string>{"a1", "a2", "a3", "b1", "b2"}));
    EXPECT_TRUE(dispatcher->idle());
}

// A step runs only where the next tick lies a whole step away; otherwise it waits for the tick,
// and goes on after it. No step runs inside a handler, even one that runs the event loop.
TEST_F(DispatcherClock, IdleWorkYieldsToADueTickAndToHandlers) {
    int steps = 0;
    const TimerQueue::Id id = timer("T", 400);
    dispatcher->run([&] { queue.setEnabled(id, true); });
    const Ns deadline = dispatcher->nsAt(1400);

    now = deadline - Dispatcher::kIdleStep + 1;
    dispatcher->whenIdle([&] { return ++steps < 100; });
    passes(5);
    EXPECT_EQ(steps, 0);

    now = deadline - Dispatcher::kIdleStep;
    dispatcher->run({});  // any event arms again
    passes(1);
    EXPECT_EQ(steps, 1);
    now = deadline - Dispatcher::kIdleStep + 1;
    passes(5);
    EXPECT_EQ(steps, 1);

    wakeAt(deadline);
    EXPECT_EQ(ticks, (std::vector<std::string>{"T"}));
    dispatcher->run([&] { passes(5); });
    EXPECT_EQ(steps, 1);
    passes(3);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(ticks.size(), 1u);
}

}  // namespace
