#include "app/TimeThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>

namespace cv {

TTimeThread::TTimeThread(TickFunction tick, std::chrono::milliseconds interval, QObject* parent)
    : QThread(parent), OnTick(std::move(tick)), Interval(interval) {}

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
        lock.lock();
        Wakeup.wait_for(lock, Interval, [this] { return Stopping; });
    }
}

void TTimeThread::DeliverTick() {
    if (StopRequested() || !OnTick)
        return;
    Delivering = true;
    OnTick();
    Delivering = false;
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
