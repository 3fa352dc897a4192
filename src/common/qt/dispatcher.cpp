#include "dispatcher.h"

#include <algorithm>

Dispatcher::Dispatcher(TimerQueue& queue, std::function<void()> refresh)
    : queue_(queue), refresh_(std::move(refresh)) {
    clock_.start();
    origin_ = queue_.now();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { run({}); });
}

void Dispatcher::sync() { queue_.catchUp(origin_ + clock_.elapsed()); }

void Dispatcher::run(const std::function<void()>& handler) {
    if (running_) {  // an event inside a handler (a nested event loop): run it plainly
        if (handler) handler();
        return;
    }
    running_ = true;
    sync();
    if (handler) handler();
    if (refresh_) refresh_();
    running_ = false;
    arm();
}

void Dispatcher::arm() {
    TimerQueue::Ms next = queue_.nextDeadline();
    if (next < 0) {
        timer_.stop();  // nothing counts: an idle panel costs nothing
        return;
    }
    timer_.start(static_cast<int>(wakeIn(origin_ + clock_.elapsed(), next)));
}

TimerQueue::Ms Dispatcher::wakeIn(TimerQueue::Ms now, TimerQueue::Ms deadline) {
    constexpr TimerQueue::Ms kMaxSlack = 100;
    const TimerQueue::Ms wait = std::max<TimerQueue::Ms>(deadline - now, 0);
    if (wait <= kMaxSlack) return wait;
    return wait - std::min((wait + 999) / 1000, kMaxSlack);
}
