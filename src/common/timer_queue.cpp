#include "timer_queue.h"

#include <algorithm>


TimerQueue::Id TimerQueue::add(std::function<void()> tick) {
    Id id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = static_cast<Id>(slots_.size());
        slots_.emplace_back();
    }
    slots_[id] = Slot{};
    slots_[id].tick = std::move(tick);
    slots_[id].used = true;
    return id;
}

void TimerQueue::remove(Id id) {
    if (id < 0 || id >= static_cast<Id>(slots_.size()) || !slots_[id].used) return;
    slots_[id] = Slot{};
    free_.push_back(id);
}

void TimerQueue::start(Slot& s) {
    s.deadline = later(now_, s.interval);
    s.order = started_++;
}

// The countdown after a tick at s.deadline: one Interval on. On the real clock a tick may come
// long after its deadline; the periods that have passed meanwhile are skipped, not delivered.
void TimerQueue::repeat(Slot& s, Ms t, bool late) {
    Ms next = later(s.deadline, s.interval);
    if (late && next <= t) {
        Ms periods = (t - next) / s.interval + 1;
        next = periods > (kNever - next) / s.interval ? kNever : next + periods * s.interval;
    }
    s.deadline = next;
    s.order = started_++;
}

void TimerQueue::setEnabled(Id id, bool enabled) {
    Slot& s = slots_.at(id);
    if (s.enabled == enabled) return;
    s.enabled = enabled;
    if (enabled) start(s);
}

void TimerQueue::setInterval(Id id, int interval) {
    Slot& s = slots_.at(id);
    if (s.interval == interval) return;
    s.interval = interval;
    if (s.enabled) start(s);
}

bool TimerQueue::enabled(Id id) const { return slots_.at(id).enabled; }
int TimerQueue::interval(Id id) const { return slots_.at(id).interval; }

TimerQueue::Ms TimerQueue::nextDeadline() const {
    Ms best = -1;
    for (const Slot& s : slots_)
        if (s.used && s.enabled && s.interval > 0 && s.deadline != kNever && (best < 0 || s.deadline < best))
            best = s.deadline;
    return best;
}

TimerQueue::Slot* TimerQueue::due(Ms t) {
    Slot* best = nullptr;
    for (Slot& s : slots_) {
        if (!s.used || !s.enabled || s.interval <= 0 || s.deadline > t || s.deadline == kNever) continue;
        if (!best || s.deadline < best->deadline || (s.deadline == best->deadline && s.order < best->order))
            best = &s;
    }
    return best;
}

void TimerQueue::advanceTo(Ms t) { run(t, false); }

void TimerQueue::catchUp(Ms t) { run(t, true); }

void TimerQueue::run(Ms t, bool late) {
    if (ticking_) return;  // a tick never runs inside another one
    ticking_ = true;
    if (late) now_ = std::max(now_, t);
    while (Slot* s = due(t)) {
        now_ = std::max(now_, s->deadline);
        repeat(*s, t, late);
        // The handler may add timers and so move the slots: call a copy.
        auto tick = s->tick;
        tick();
    }
    now_ = std::max(now_, t);
    ticking_ = false;
}
