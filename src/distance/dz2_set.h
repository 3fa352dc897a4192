#pragma once
#include "blocking/crb_report.h"
#include "common/fields.h"
#include "common/timer_queue.h"

class CrbSet;

// The ДЗ-2 state record. bln1K and bln3K are written by the КРБ-126 set.
struct Dz2State : CrbReport {};

// The ДЗ-2 set: one object for the whole run.
class Dz2Set : public Dz2State {
public:
    Dz2Set(TimerQueue& timers, CrbSet& crb) : timers_(timers), crb_(crb) {}

private:
    [[maybe_unused]] TimerQueue& timers_;
    [[maybe_unused]] CrbSet& crb_;
};

inline constexpr Field<Dz2State> kDz2Fields[] = {
    {"bln1K", &Dz2State::bln1K},
    {"bln3K", &Dz2State::bln3K},
};
