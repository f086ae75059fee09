// A program that listens for termination requests and answers the first one as a program that
// is still closing: it says "closing" and stays busy for minutes. A test sends it a second
// request, which must end it at once.

#include "platform/qt/TerminationSignal.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const cv::platform::TTerminationSignal termination;
    if (!termination.IsListening()) {
        std::puts("not listening");
        return 0;
    }
    QObject::connect(&termination, &cv::platform::TTerminationSignal::TerminationRequested, [](int) {
        std::puts("closing");
        std::fflush(stdout);
        // A save that hangs, bounded so that a failed test leaves nothing behind for long.
        QThread::sleep(300);
        QCoreApplication::quit();
    });
    std::puts("listening");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
