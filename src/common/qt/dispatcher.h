#pragma once
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>

#include "common/timer_queue.h"

class QSocketNotifier;
class QWidget;

// Runs every piece of work of the panel on the one user-interface thread, in one way: the timer
// queue is brought up to the real clock (so a due tick runs before the input that follows it), the
// handler runs, the views refresh, and the wake is armed for the next deadline.
//
// The wake is a timerfd on CLOCK_MONOTONIC armed at the deadline's absolute nanosecond: the kernel
// fires it on a high-resolution timer at that moment, without the slack of a poll timeout, so each
// tick costs one wake. The dispatcher's clock is the same CLOCK_MONOTONIC in nanoseconds, and the
// queue's milliseconds are counted from it.
//
// Between wakes it runs idle work: small steps of work for later (drawing pictures before they are
// shown), one step at a time and only where no tick falls due before the step could end.
class Dispatcher : public QObject {
public:
    using Ns = std::int64_t;
    using Clock = std::function<Ns()>;
    // The longest an idle step may take, with room to spare (a step of drawing takes 0.2 to 1.7 ms):
    // a step runs only when the next tick lies this far off.
    static constexpr Ns kIdleStep = 5'000'000;

    // `clock`: nanoseconds on CLOCK_MONOTONIC, or a stand-in for it.
    Dispatcher(TimerQueue& queue, std::function<void()> refresh, Clock clock = monotonic);
    ~Dispatcher() override;

    // Delivers an input event to the core.
    void run(const std::function<void()>& handler);
    // Whether the core is at work: what the widgets do meanwhile is the view following the core.
    bool busy() const { return running_; }

    // Queues idle work: `step` is called again and again, one call per pass of the event loop and
    // never inside a handler, until it returns false (nothing left to do). Work queued earlier is
    // done first.
    void whenIdle(std::function<bool()> step);
    bool idle() const { return work_.empty(); }

    // The queue's time at `now`: the whole milliseconds since the origin, rounded down, so a
    // deadline is due from the first nanosecond of its millisecond on.
    TimerQueue::Ms msAt(Ns now) const;
    // The first nanosecond at which the queue's time is `ms`; the end of the clock where that lies
    // past it.
    Ns nsAt(TimerQueue::Ms ms) const;
    // The moment the wake is armed for, in ns of the clock; -1 while it is disarmed.
    Ns armedAt() const { return armedAt_; }
    // The timerfd's setting for an absolute moment: a moment at or before the clock's zero is
    // armed at its first nanosecond (a setting of zero would disarm it), so it fires at once.
    static itimerspec wakeAt(Ns at);

    static Ns monotonic();

private:
    void sync();
    void arm();
    void wake();
    void runIdle();
    // Whether an idle step may run now: no tick falls due before it could end.
    bool roomForStep() const;

    TimerQueue& queue_;
    std::function<void()> refresh_;
    Clock clock_;
    Ns originNs_ = 0;
    TimerQueue::Ms originMs_ = 0;
    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QTimer fallback_;  // where no timerfd can be made: a Qt timer at the deadline's millisecond
    QTimer idleTimer_;
    std::deque<std::function<bool()>> work_;
    Ns armedAt_ = -1;
    bool running_ = false;
};

// Calls `then` once, when the first frame of `window` is on the screen: after its first paint.
void afterFirstFrame(QWidget* window, std::function<void()> then);
