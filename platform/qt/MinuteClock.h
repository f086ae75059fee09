#pragma once
// The one clock of the minute. It wakes at the start of each minute of the local time, and
// whenever someone looks in between, and says once for each new minute that it has begun: a
// wake-up that comes late, after a sleep of the machine or after the clock was set, still
// announces the minute at once. Waking once a minute keeps a program that waits in the tray cheap.

#include "model/MinuteWatch.h"
#include "platform/Clock.h"

#include <QObject>
#include <QTimer>

#include <chrono>

namespace cv::platform {

class TMinuteClock : public QObject {
    Q_OBJECT
public:
    explicit TMinuteClock(NowFunction now = LocalNow, QObject* parent = nullptr);

    // Announces the present minute at once, then each new one.
    void Start();
    // No more announcements until the next Start.
    void Stop();
    // MinuteChanged when the minute is not the one announced last; the next wake-up at the start
    // of the next minute.
    void Look();
    // How long the last look waits for the next wake-up.
    std::chrono::milliseconds NextWake() const { return Next; }

signals:
    void MinuteChanged();

private:
    NowFunction Now;
    TMinuteWatch Watch;
    QTimer Timer;
    std::chrono::milliseconds Next{0};
};

} // namespace cv::platform
