#include "platform/qt/TerminationSignal.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace cv::platform {

#ifdef Q_OS_UNIX

namespace {

constexpr std::array<int, 3> WatchedSignals{SIGTERM, SIGINT, SIGHUP};

// A signal handler can reach nothing but static storage; this write end of the self-pipe is the
// one piece of state it needs. -1 while nobody listens.
std::atomic<int> WriteEnd{-1};

extern "C" void OnTerminationSignal(int signalNumber) {
    const int savedErrno = errno;
    const int fd = WriteEnd.load();
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(signalNumber);
        // Nothing useful can be done about a full pipe: a request is already waiting then.
        [[maybe_unused]] const auto written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

struct TTerminationSignal::TState {
    std::array<int, 2> Pipe{-1, -1};
    std::array<struct sigaction, WatchedSignals.size()> Previous{};
    std::unique_ptr<QSocketNotifier> Notifier;
    bool Listening = false;
};

TTerminationSignal::TTerminationSignal(QObject* parent) : QObject(parent), State(std::make_unique<TState>()) {
    if (WriteEnd.load() >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, State->Pipe.data()) != 0)
        return;
    WriteEnd.store(State->Pipe[1]);

    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < WatchedSignals.size(); ++i)
        ::sigaction(WatchedSignals[i], &action, &State->Previous[i]);

    State->Notifier = std::make_unique<QSocketNotifier>(State->Pipe[0], QSocketNotifier::Read);
    connect(State->Notifier.get(), &QSocketNotifier::activated, this, [this] {
        unsigned char byte = 0;
        while (::read(State->Pipe[0], &byte, 1) == 1)
            emit TerminationRequested(byte);
    });
    State->Listening = true;
}

TTerminationSignal::~TTerminationSignal() {
    if (!State->Listening)
        return;
    for (std::size_t i = 0; i < WatchedSignals.size(); ++i)
        ::sigaction(WatchedSignals[i], &State->Previous[i], nullptr);
    WriteEnd.store(-1);
    State->Notifier.reset();
    ::close(State->Pipe[0]);
    ::close(State->Pipe[1]);
}

bool TTerminationSignal::IsListening() const { return State->Listening; }

#else

// The console-control and session-end notices of other systems come later; until then nothing
// is listened to and the desktop's own session handling applies.
struct TTerminationSignal::TState {};

TTerminationSignal::TTerminationSignal(QObject* parent)
    : QObject(parent), State(std::make_unique<TState>()) {}
TTerminationSignal::~TTerminationSignal() = default;
bool TTerminationSignal::IsListening() const { return false; }

#endif

} // namespace cv::platform
