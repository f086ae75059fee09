#include "platform/qt/FirstFrame.h"

#include <QEvent>
#include <QFile>
#include <QWindow>

#include <chrono>

namespace cv::platform {

namespace {

constexpr const char* FileVariable = "LUMIVARA_FIRST_FRAME_FILE";

class TFirstFrameWatch : public QObject {
public:
    TFirstFrameWatch(QWindow& window, QString file) : QObject(&window), File(std::move(file)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose)
            return false;
        // A widget's window paints and flushes inside its own handling of the exposure: handled
        // here first, the clock is read once the frame has gone out.
        watched->event(event);
        if (!static_cast<QWindow*>(watched)->isExposed())
            return true;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        QFile out(File);
        if (out.open(QIODevice::Append | QIODevice::Text))
            out.write(QByteArray::number(qint64(std::chrono::nanoseconds(now).count())) + '\n');
        watched->removeEventFilter(this);
        deleteLater();
        return true;
    }

private:
    QString File;
};

} // namespace

void ReportFirstFrame(QWindow* window) {
    if (window == nullptr || !qEnvironmentVariableIsSet(FileVariable))
        return;
    window->installEventFilter(new TFirstFrameWatch(*window, qEnvironmentVariable(FileVariable)));
}

} // namespace cv::platform
