/*
 * Runs a chain of single-shot timers: each wake-up reads the clock once, emits RedrawDue if the
 * redraw rule finds it due, then arms the timer for the next second.
 */
#include "saver/qt/RedrawTimer.h"

#include <utility>

namespace cv::saver {

TRedrawTimer::TRedrawTimer(platform::NowFunction now, QObject* parent)
    : QObject(parent), Now(std::move(now)) {
    Timer.setSingleShot(true);
    Timer.setTimerType(Qt::PreciseTimer);
    connect(&Timer, &QTimer::timeout, this, &TRedrawTimer::Wake);
}

void TRedrawTimer::Start() {
    Wake();
}

void TRedrawTimer::Wake() {
    const TDateTime now = Now();
    if (Clock.IsDue(now)) {
        // Recorded before the signal goes out, so a slot that wakes the timer again finds this
        // drawing already counted.
        Clock.Drawn(now);
        emit RedrawDue();
    }
    Next = TRedrawClock::UntilNextSecond(now);
    Timer.start(Next);
}

} // namespace cv::saver
