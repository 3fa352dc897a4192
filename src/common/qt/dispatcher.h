#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

#include "common/timer_queue.h"

// Runs every piece of work of the panel on the one user-interface thread, in one way: the timer
// queue is brought up to the real clock (so a due tick runs before the input that follows it), the
// handler runs, the views refresh, and one Qt timer is armed for the next deadline.
class Dispatcher : public QObject {
public:
    Dispatcher(TimerQueue& queue, std::function<void()> refresh);

    // Delivers an input event to the core.
    void run(const std::function<void()>& handler);
    // Whether the core is at work: what the widgets do meanwhile is the view following the core.
    bool busy() const { return running_; }

    // How many ms from `now` to arm the Qt timer for `deadline`. A poll of T ms may end T/1000
    // late (the kernel's timer slack, at most 100 ms), 3.5 ms on a 3.5 s relay delay. A wait of
    // more than 100 ms is therefore cut short by that slack, rounded up to a whole ms, and the rest
    // is waited again: a wait of 100 ms or less, whose own slack stays under 0.1 ms. So a long wait
    // wakes once more, never past its deadline, and nothing spins.
    static TimerQueue::Ms wakeIn(TimerQueue::Ms now, TimerQueue::Ms deadline);

private:
    void sync();
    void arm();

    TimerQueue& queue_;
    std::function<void()> refresh_;
    QElapsedTimer clock_;
    QTimer timer_;
    TimerQueue::Ms origin_ = 0;
    bool running_ = false;
};
