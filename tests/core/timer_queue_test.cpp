#include <gtest/gtest.h>

#include "common/timer_queue.h"

TEST(TimerQueue, Placeholder) { SUCCEED(); }
