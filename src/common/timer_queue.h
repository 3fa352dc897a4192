#pragma once
#include <cstdint>
#include <functional>
#include <vector>

// One queue for every window timer of the program.
//
// The rules, which QTimer does not keep:
//  - an enabled timer ticks every Interval ms, again and again;
//  - enabling an enabled timer, or setting the Interval it already has, leaves the countdown alone;
//  - enabling a disabled timer starts a fresh countdown; a changed Interval restarts a running one;
//  - ticks that fall due at the same moment run in the order in which their countdowns started;
//  - a tick never runs inside another handler or tick; a late tick is delivered once.
//
// Time is the queue's own: the program moves it with the real clock, the tests with a virtual one.
class TimerQueue {
public:
    using Ms = std::int64_t;
    using Id = int;

    Id add(std::function<void()> tick);
    void remove(Id id);

    void setEnabled(Id id, bool enabled);
    void setInterval(Id id, int interval);
    bool enabled(Id id) const;
    int interval(Id id) const;

    Ms now() const { return now_; }
    // The earliest deadline of an enabled timer, or -1 when none runs.
    Ms nextDeadline() const;

    // The virtual clock: delivers, in order, every tick that falls due up to time t, each at its own
    // deadline, so a timer ticks exactly every Interval. Ends with now() == t.
    void advanceTo(Ms t);
    void wait(Ms ms) { advanceTo(now_ + ms); }
    // The real clock, now at t: every timer whose deadline has passed ticks once, in order, and
    // counts its next Interval from t; a late tick is delivered once, not in a burst.
    void catchUp(Ms t);

private:
    struct Slot {
        std::function<void()> tick;
        bool used = false;
        bool enabled = false;
        int interval = 0;
        Ms deadline = 0;
        std::uint64_t order = 0;  // when the countdown started, to order equal deadlines
    };
    void start(Slot& s);
    void run(Ms t, bool late);
    Slot* due(Ms t);

    std::vector<Slot> slots_;
    std::vector<Id> free_;
    Ms now_ = 0;
    std::uint64_t started_ = 0;
    bool ticking_ = false;
};
