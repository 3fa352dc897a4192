#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

// One queue for every window timer of the program.
//
// The rules, which QTimer does not keep:
//  - an enabled timer ticks every Interval ms, again and again;
//  - enabling an enabled timer, or setting the Interval it already has, leaves the countdown alone;
//  - enabling a disabled timer starts a fresh countdown; a changed Interval restarts a running one;
//  - ticks that fall due at the same moment run in the order in which their countdowns started;
//  - a tick never runs inside another handler or tick;
//  - a repeating timer keeps its period: its next deadline is its last one plus Interval, however
//    late the last tick came; a late tick is delivered once, and whole periods missed are skipped.
//
// No call overflows the clock: a deadline that would lie past what Ms holds is never reached.
//
// Time is the queue's own: the program moves it with the real clock, the tests with a virtual one.
class TimerQueue {
public:
    using Ms = std::int64_t;
    using Id = int;
    static constexpr Ms kNever = std::numeric_limits<Ms>::max();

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
    void wait(Ms ms) { advanceTo(later(now_, ms)); }
    // The real clock, now at t: every timer whose deadline has passed ticks once, in order; its next
    // deadline stays on its grid of Interval steps, the first one after t, so lateness never adds up
    // and a timer that missed whole periods (the machine was asleep) skips them instead of bursting.
    void catchUp(Ms t);

    // t + ms, or kNever where that lies past the end of the clock.
    static Ms later(Ms t, Ms ms) { return ms >= kNever - t ? kNever : t + ms; }

private:
    struct Slot {
        std::function<void()> tick;
        bool used = false;
        bool enabled = false;
        int interval = 0;
        Ms deadline = 0;  // kNever: past the end of the clock
        std::uint64_t order = 0;  // when the countdown started, to order equal deadlines
    };
    void start(Slot& s);
    void repeat(Slot& s, Ms t, bool late);
    void run(Ms t, bool late);
    Slot* due(Ms t);

    std::vector<Slot> slots_;
    std::vector<Id> free_;
    Ms now_ = 0;
    std::uint64_t started_ = 0;
    bool ticking_ = false;
};
