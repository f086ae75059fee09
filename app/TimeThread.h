#pragma once
// The clock of the main window: once a second it hands a tick to the GUI thread and waits until
// the GUI thread has run it. The worker itself touches no program data, so nothing needs a lock
// except its own stop flag.

#include <QThread>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace cv {

class TTimeThread : public QThread {
    Q_OBJECT
public:
    using TickFunction = std::function<void()>;

    // tick runs on the thread that creates this object (the GUI thread).
    explicit TTimeThread(TickFunction tick, std::chrono::milliseconds interval = std::chrono::seconds(1),
                         QObject* parent = nullptr);
    ~TTimeThread() override;
    TTimeThread(const TTimeThread&) = delete;
    TTimeThread& operator=(const TTimeThread&) = delete;

    // Ends the loop at once, also in the middle of its wait, and joins the worker; no tick runs
    // after it returns. Call from the GUI thread. Called from inside a tick, it only asks the
    // loop to end (the join then happens in the destructor).
    void Stop();

protected:
    void run() override;

private:
    void DeliverTick();
    bool StopRequested();

    TickFunction OnTick;
    std::chrono::milliseconds Interval;
    std::mutex Mutex;
    std::condition_variable Wakeup;
    bool Stopping = false;     // guarded by Mutex
    bool Delivering = false;   // GUI thread only
};

} // namespace cv
