#pragma once
// Wakes at the start of every second and says when the picture is due to be drawn anew: as soon
// as the minute of the local time is not the one drawn last (saver/RedrawClock.h).

#include "platform/Clock.h"
#include "saver/RedrawClock.h"

#include <QObject>
#include <QTimer>

#include <chrono>

namespace cv::saver {

class TRedrawTimer : public QObject {
    Q_OBJECT
public:
    explicit TRedrawTimer(platform::NowFunction now = platform::LocalNow, QObject* parent = nullptr);

    // Wakes at once (the first drawing), then every second.
    void Start();
    // One wake-up: RedrawDue when the minute changed, and the next wake-up at the next second.
    void Wake();
    // How long the last wake-up waits for the next.
    std::chrono::milliseconds NextWake() const { return Next; }

signals:
    void RedrawDue();

private:
    platform::NowFunction Now;
    TRedrawClock Clock;
    QTimer Timer;
    std::chrono::milliseconds Next{0};
};

} // namespace cv::saver
