/*
 * Claim decides through a named mutex and event whether this process goes on. A later copy signals
 * the event if asked and gives up; the first one turns each signal into ShowRequested through Qt's
 * event loop.
 */
#include "platform/qt/SingleInstance.h"

#include "platform/win32/FirstCopy.h"

#include <QWinEventNotifier>

#include <optional>

namespace cv::platform {

struct TSingleInstance::TChannel {
    explicit TChannel(const QString& program) : Copy(program.toStdWString()) {}
    win32::TFirstCopy Copy;
    // Declared after Copy so that it is destroyed first: the notifier must stop waiting before
    // Copy closes the event's handle.
    std::optional<QWinEventNotifier> ShowEvent;
};

TSingleInstance::TSingleInstance(const QString& program, QObject* parent) : QObject(parent), Program(program) {}

TSingleInstance::~TSingleInstance() = default;

bool TSingleInstance::Claim(bool show) {
    Channel = std::make_unique<TChannel>(Program);
    win32::TFirstCopy& copy = Channel->Copy;
    if (!copy.IsFirst()) {
        if (show)
            copy.AskToShow();
        return false;
    }
    if (copy.ShowEvent() != nullptr) {
        QWinEventNotifier& notifier = Channel->ShowEvent.emplace(copy.ShowEvent());
        connect(&notifier, &QWinEventNotifier::activated, this, &TSingleInstance::ShowRequested);
    }
    return true;
}

} // namespace cv::platform
