#include "platform/qt/MinuteClock.h"

#include <utility>

namespace cv::platform {

TMinuteClock::TMinuteClock(NowFunction now, QObject* parent) : QObject(parent), Now(std::move(now)) {
    Timer.setSingleShot(true);
    Timer.setTimerType(Qt::PreciseTimer);
    connect(&Timer, &QTimer::timeout, this, &TMinuteClock::Look);
}

void TMinuteClock::Start() {
    Watch = TMinuteWatch();
    Look();
}

void TMinuteClock::Stop() { Timer.stop(); }

void TMinuteClock::Look() {
    const TDateTime now = Now();
    // Woken a moment before the minute by a timer that runs apart from the wall clock, it only
    // waits the rest.
    Next = TMinuteWatch::UntilNextMinute(now);
    Timer.start(Next);
    if (Watch.IsNew(now)) {
        Watch.Seen(now);
        emit MinuteChanged();
    }
}

} // namespace cv::platform
