#pragma once
// The clock of the main window: it hands a tick to the GUI thread, waits until the GUI thread has
// run it, then sleeps until the start of the next second of the system clock. Waiting for the
// next second rather than a fixed second keeps the ticks from drifting against the clock. The
// worker itself touches no program data, so nothing needs a lock except its own stop flag.

#include <QThread>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace cv {

// How long from now until the next whole second begins: a full second when now is exactly on one.
std::chrono::nanoseconds UntilNextSecond(std::chrono::system_clock::time_point now);

class TTimeThread : public QThread {
    Q_OBJECT
public:
    using TickFunction = std::function<void()>;
    // How long to sleep after a tick; called on the worker thread.
    using DelayFunction = std::function<std::chrono::nanoseconds()>;

    // tick runs on the thread that creates this object (the GUI thread). By default the worker
    // sleeps until the next second of the system clock begins.
    explicit TTimeThread(TickFunction tick, DelayFunction delay = {}, QObject* parent = nullptr);
    ~TTimeThread() override;
    TTimeThread(const TTimeThread&) = delete;
    TTimeThread& operator=(const TTimeThread&) = delete;

    // Ends the loop at once, also in the middle of its wait, and joins the worker; no tick runs
    // after it returns. Call from the GUI thread. Called from inside a tick, it only asks the
    // loop to end (the join then happens in the destructor).
    void Stop();
    // Ends the present wait: the next tick comes at once, and the delay after it is asked anew.
    // Any thread.
    void Wake();

protected:
    void run() override;

private:
    void DeliverTick();
    bool StopRequested();

    TickFunction OnTick;
    DelayFunction Delay;
    std::mutex Mutex;
    std::condition_variable Wakeup;
    bool Stopping = false;     // guarded by Mutex
    bool Woken = false;        // guarded by Mutex
    bool Delivering = false;   // GUI thread only
};

} // namespace cv
