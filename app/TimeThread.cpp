#include "app/TimeThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>

namespace cv {

std::chrono::nanoseconds UntilNextSecond(std::chrono::system_clock::time_point now) {
    // floor, not a cast: before 1970 a cast would round towards the later second.
    const auto next = std::chrono::floor<std::chrono::seconds>(now) + std::chrono::seconds(1);
    return next - now;
}

TTimeThread::TTimeThread(TickFunction tick, DelayFunction delay, QObject* parent)
    : QThread(parent), OnTick(std::move(tick)), Delay(std::move(delay)) {
    if (!Delay)
        Delay = [] { return UntilNextSecond(std::chrono::system_clock::now()); };
}

TTimeThread::~TTimeThread() { Stop(); }

bool TTimeThread::StopRequested() {
    const std::lock_guard lock(Mutex);
    return Stopping;
}

void TTimeThread::run() {
    std::unique_lock lock(Mutex);
    while (!Stopping) {
        lock.unlock();
        // The GUI thread runs the tick while this thread waits for it to finish.
        QMetaObject::invokeMethod(this, [this] { DeliverTick(); }, Qt::BlockingQueuedConnection);
        // Measured after the tick, however long the GUI thread took over it.
        const std::chrono::nanoseconds delay = Delay();
        lock.lock();
        Wakeup.wait_for(lock, delay, [this] { return Stopping || Woken; });
        Woken = false;
    }
}

void TTimeThread::DeliverTick() {
    if (StopRequested() || !OnTick)
        return;
    // Cleared also when the tick throws: Stop would otherwise take every later call for one made
    // from inside a tick and never join the worker.
    struct TDelivering {
        bool& Flag;
        explicit TDelivering(bool& flag) : Flag(flag) { Flag = true; }
        ~TDelivering() { Flag = false; }
        TDelivering(const TDelivering&) = delete;
        TDelivering& operator=(const TDelivering&) = delete;
    } delivering(Delivering);
    OnTick();
}

void TTimeThread::Wake() {
    {
        const std::lock_guard lock(Mutex);
        Woken = true;
    }
    Wakeup.notify_all();
}

void TTimeThread::Stop() {
    {
        const std::lock_guard lock(Mutex);
        Stopping = true;
    }
    Wakeup.notify_all();
    if (Delivering)
        return;
    // The worker may be blocked handing over a tick that this (GUI) thread has not picked up yet;
    // delivering it lets the worker go on and see the flag. DeliverTick skips the tick itself.
    while (!wait(QDeadlineTimer(10)))
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

} // namespace cv
