#include "dispatcher.h"

#include <QEvent>
#include <QSocketNotifier>
#include <QWidget>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace {

constexpr Dispatcher::Ns kNsPerMs = 1'000'000;
constexpr Dispatcher::Ns kNsPerS = 1'000'000'000;
constexpr Dispatcher::Ns kEnd = std::numeric_limits<Dispatcher::Ns>::max();

// Watches a window for its first paint, and calls on once that paint is done and on the screen.
class FirstFrame : public QObject {
public:
    FirstFrame(QWidget* window, std::function<void()> then) : QObject(window), then_(std::move(then)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    then_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace

Dispatcher::Ns Dispatcher::monotonic() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return Ns(ts.tv_sec) * kNsPerS + ts.tv_nsec;
}

Dispatcher::Dispatcher(TimerQueue& queue, std::function<void()> refresh, Clock clock)
    : queue_(queue), refresh_(std::move(refresh)), clock_(std::move(clock)) {
    originNs_ = clock_();
    originMs_ = queue_.now();
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ >= 0) {
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { wake(); });
    } else {
        fallback_.setSingleShot(true);
        fallback_.setTimerType(Qt::PreciseTimer);
        connect(&fallback_, &QTimer::timeout, this, [this] {
            armedAt_ = -1;
            run({});
        });
    }
    idleTimer_.setSingleShot(true);
    idleTimer_.setInterval(0);
    connect(&idleTimer_, &QTimer::timeout, this, [this] { runIdle(); });
}

Dispatcher::~Dispatcher() {
    delete notifier_;
    if (fd_ >= 0) close(fd_);
}

TimerQueue::Ms Dispatcher::msAt(Ns now) const {
    const Ns d = now - originNs_;
    Ns whole = d / kNsPerMs;
    if (d % kNsPerMs < 0) --whole;  // rounded down before the origin too
    return originMs_ + whole;
}

Dispatcher::Ns Dispatcher::nsAt(TimerQueue::Ms ms) const {
    Ns since, at;
    if (__builtin_mul_overflow(ms - originMs_, kNsPerMs, &since) || __builtin_add_overflow(originNs_, since, &at))
        return ms > originMs_ ? kEnd : std::numeric_limits<Ns>::min();
    return at;
}

itimerspec Dispatcher::wakeAt(Ns at) {
    itimerspec spec{};
    if (at <= 0) {
        spec.it_value.tv_nsec = 1;
    } else {
        spec.it_value.tv_sec = static_cast<time_t>(at / kNsPerS);
        spec.it_value.tv_nsec = static_cast<long>(at % kNsPerS);
    }
    return spec;
}

void Dispatcher::sync() { queue_.catchUp(msAt(clock_())); }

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

// The timerfd has fired: its count is read, which clears it, and the due ticks run.
void Dispatcher::wake() {
    std::uint64_t expirations = 0;
    if (read(fd_, &expirations, sizeof expirations) < 0 && errno == EAGAIN) return;  // nothing fired
    armedAt_ = -1;  // a fired timerfd is disarmed
    run({});
}

void Dispatcher::arm() {
    const TimerQueue::Ms next = queue_.nextDeadline();
    const Ns at = next < 0 ? -1 : nsAt(next);  // nothing counts: an idle panel costs nothing
    if (fd_ >= 0) {
        if (at != armedAt_) {
            const itimerspec spec = at < 0 ? itimerspec{} : wakeAt(at);
            timerfd_settime(fd_, TFD_TIMER_ABSTIME, &spec, nullptr);
            armedAt_ = at;
        }
    } else if (at < 0) {
        fallback_.stop();
        armedAt_ = -1;
    } else {
        const Ns wait = std::max<Ns>(at - clock_(), 0);
        fallback_.start(static_cast<int>(std::min<Ns>((wait + kNsPerMs - 1) / kNsPerMs, std::numeric_limits<int>::max())));
        armedAt_ = at;
    }
    if (!work_.empty() && !idleTimer_.isActive() && roomForStep()) idleTimer_.start();
}

void Dispatcher::whenIdle(std::function<bool()> step) {
    work_.push_back(std::move(step));
    if (!running_ && !idleTimer_.isActive() && roomForStep()) idleTimer_.start();
}

bool Dispatcher::roomForStep() const {
    const TimerQueue::Ms next = queue_.nextDeadline();
    return next < 0 || clock_() + kIdleStep <= nsAt(next);
}

// One step of idle work, when no tick falls due before it could end; otherwise the wake of that
// tick looks for room again after it.
void Dispatcher::runIdle() {
    if (running_ || work_.empty() || !roomForStep()) return;
    if (!work_.front()()) work_.pop_front();
    if (!work_.empty() && roomForStep()) idleTimer_.start();
}

void afterFirstFrame(QWidget* window, std::function<void()> then) { new FirstFrame(window, std::move(then)); }
