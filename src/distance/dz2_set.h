#pragma once
#include "blocking/crb_report.h"
#include "common/fields.h"
#include "common/timer_queue.h"
#include "distance/dz2_form.h"

class CrbSet;

// The ДЗ-2 state record. bln1K and bln3K are written by the КРБ-126 set.
struct Dz2State : CrbReport {};

// The ДЗ-2 set: one object for the whole run, its window frmChildDZ2 open or closed.
class Dz2Set : public Dz2State {
public:
    Dz2Set(TimerQueue& timers, CrbSet& crb);

    ChildWindow<FrmChildDZ2> window;
    FrmChildDZ2& frm() { return window.form(); }

    void Form_Load() {}

private:
    TimerQueue& timers_;
    [[maybe_unused]] CrbSet& crb_;
};

inline constexpr Field<Dz2State> kDz2Fields[] = {
    {"bln1K", &Dz2State::bln1K},
    {"bln3K", &Dz2State::bln3K},
};
