/*
 * Puts a one-shot event filter on the window. The filter passes each expose event to the window
 * itself, and once the window is exposed it notes the time if asked, removes itself and queues the
 * callback.
 */
#include "platform/qt/FirstFrame.h"

#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include <chrono>

namespace cv::platform {

namespace {

constexpr const char* FileVariable = "LUMIVARA_FIRST_FRAME_FILE";

class TFirstFrameWatch : public QObject {
public:
    TFirstFrameWatch(QWindow& window, std::function<void()> done) : QObject(&window), Done(std::move(done)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose)
            return false;
        // A widget's window paints and flushes inside its own handling of the exposure: handled
        // here first, what comes next comes after the frame.
        watched->event(event);
        // An expose event also comes when a window is hidden. It has been delivered above, so true
        // keeps it from being handled twice, and the filter stays for the next one.
        if (!static_cast<QWindow*>(watched)->isExposed())
            return true;
        if (qEnvironmentVariableIsSet(FileVariable))
            WriteMoment();
        watched->removeEventFilter(this);
        // With the window as context, the callback is dropped if the window is destroyed first.
        if (Done)
            QTimer::singleShot(0, watched, std::move(Done));
        // Deferred, since this object's own method is still running.
        deleteLater();
        return true;
    }

private:
    static void WriteMoment() {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        QFile out(qEnvironmentVariable(FileVariable));
        if (out.open(QIODevice::Append | QIODevice::Text))
            out.write(QByteArray::number(qint64(std::chrono::nanoseconds(now).count())) + '\n');
    }

    std::function<void()> Done;
};

} // namespace

void AfterFirstFrame(QWindow* window, std::function<void()> done) {
    if (window != nullptr)
        window->installEventFilter(new TFirstFrameWatch(*window, std::move(done)));
}

} // namespace cv::platform
