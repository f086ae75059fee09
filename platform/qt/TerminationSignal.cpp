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

// The self-pipe from the signal handler to the GUI thread. Made once and never closed: a handler
// that runs on another thread while a listener goes away must never write into a closed
// descriptor, nor into a file that has since been opened under the same number.
struct TSignalPipe {
    int ReadEnd = -1;
    int WriteEnd = -1;
};

const TSignalPipe& SignalPipe() {
    static const TSignalPipe pipe = [] {
        std::array<int, 2> ends{-1, -1};
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends.data()) != 0)
            return TSignalPipe{};
        return TSignalPipe{ends[0], ends[1]};
    }();
    return pipe;
}

// A signal handler can reach nothing but static storage: the write end while someone listens
// (-1 otherwise), and whether a request has already been passed on.
std::atomic<int> ListenedWriteEnd{-1};
std::atomic<bool> RequestPassedOn{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

extern "C" void OnTerminationSignal(int signalNumber) {
    const int savedErrno = errno;
    if (RequestPassedOn.exchange(true)) {
        // Asked again while the program is still closing (a save that hangs, a dialog in the way):
        // it ends now, as the system would end a program that does not listen. The signal stays
        // blocked inside its own handler and strikes as this returns.
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        ::sigaction(signalNumber, &fallback, nullptr);
        ::raise(signalNumber);
        errno = savedErrno;
        return;
    }
    const int fd = ListenedWriteEnd.load();
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(signalNumber);
        // Nothing useful can be done about a full pipe: a request is already waiting then.
        [[maybe_unused]] const auto written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

struct TTerminationSignal::TState {
    std::array<struct sigaction, WatchedSignals.size()> Previous{};
    std::unique_ptr<QSocketNotifier> Notifier;
    bool Listening = false;
};

TTerminationSignal::TTerminationSignal(QObject* parent) : QObject(parent), State(std::make_unique<TState>()) {
    const TSignalPipe& pipe = SignalPipe();
    if (pipe.WriteEnd < 0 || ListenedWriteEnd.load() >= 0)
        return;
    // A request left over from an earlier listener is not this one's.
    unsigned char stale = 0;
    while (::read(pipe.ReadEnd, &stale, 1) == 1) {
    }
    RequestPassedOn.store(false);
    ListenedWriteEnd.store(pipe.WriteEnd);

    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < WatchedSignals.size(); ++i)
        ::sigaction(WatchedSignals[i], &action, &State->Previous[i]);

    State->Notifier = std::make_unique<QSocketNotifier>(pipe.ReadEnd, QSocketNotifier::Read);
    connect(State->Notifier.get(), &QSocketNotifier::activated, this, [this, readEnd = pipe.ReadEnd] {
        unsigned char byte = 0;
        while (::read(readEnd, &byte, 1) == 1)
            emit TerminationRequested(byte);
    });
    State->Listening = true;
}

TTerminationSignal::~TTerminationSignal() {
    if (!State->Listening)
        return;
    for (std::size_t i = 0; i < WatchedSignals.size(); ++i)
        ::sigaction(WatchedSignals[i], &State->Previous[i], nullptr);
    ListenedWriteEnd.store(-1);
    State->Notifier.reset();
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
