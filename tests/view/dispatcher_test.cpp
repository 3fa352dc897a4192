#include <gtest/gtest.h>

#include <algorithm>

#include "common/qt/dispatcher.h"

namespace {

using Ms = TimerQueue::Ms;

// A wait of up to 100 ms is armed as it is. A longer one ends early by the kernel's slack on what
// is armed (a thousandth of it, at most 100 ms), so that it never ends past the deadline, and the
// rest is a short wait, armed as it is: one extra wake at the most.
TEST(DispatcherWake, ALongWaitEndsEarlyByTheSlackAndTheRestIsArmedAsItIs) {
    struct Case {
        Ms wait, armed;
    } cases[] = {
        {0, 0},           {1, 1},           {100, 100},         {101, 100},
        {400, 399},       {1000, 999},      {1001, 999},        {3000, 2997},
        {3500, 3496},     {100000, 99900},  {100001, 99901},    {2147483647, 2147483547},
    };
    const Ms now = 123456;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        const Ms armed = Dispatcher::wakeIn(now, now + c.wait);
        EXPECT_EQ(armed, c.armed);
        if (c.wait > 100) {
            EXPECT_LE(armed + std::min(armed / 1000.0, 100.0), double(c.wait));
        }
        EXPECT_EQ(Dispatcher::wakeIn(now + armed, now + c.wait), c.wait - armed);
    }
}

TEST(DispatcherWake, ADeadlineThatHasPassedIsDueAtOnce) {
    EXPECT_EQ(Dispatcher::wakeIn(5000, 4000), 0);
    EXPECT_EQ(Dispatcher::wakeIn(5000, 5000), 0);
}

}  // namespace
