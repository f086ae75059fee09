#include "platform/qt/SingleInstance.h"

#include "platform/Descriptor.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Plain Unix sockets rather than QLocalServer: Qt's network module and the libraries it brings
// (Kerberos, proxies) are a good part of the program's start-up, for one line of text.

namespace cv::platform {

namespace {

const QByteArray ShowLine = QByteArrayLiteral("show\n");
// A running copy answers at once; a busy one gets this long to take a request.
constexpr timeval HandOverTimeout{2, 0};

// False when the path does not fit an address.
bool AddressOf(const QByteArray& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

TDescriptor NewSocket() { return TDescriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)); }

// Connects to the running copy, if any, and hands it what. False when nobody listens.
bool HandOver(const QByteArray& path, const QByteArray& what) {
    sockaddr_un address;
    const TDescriptor socket = NewSocket();
    if (!socket || !AddressOf(path, address))
        return false;
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_SNDTIMEO, &HandOverTimeout, sizeof HandOverTimeout);
    if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return false;
    for (qsizetype sent = 0; sent < what.size();) {
        const ssize_t n = ::send(socket.Get(), what.constData() + sent, static_cast<std::size_t>(what.size() - sent),
                                 MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        sent += n;
    }
    return true;
}

} // namespace

struct TSingleInstance::TChannel {
    explicit TChannel(TSingleInstance& owner) : Owner(owner) {}
    ~TChannel() {
        if (Listening)
            ::unlink(Path.constData());
    }

    // Listens at path, for this user only. 0, or the error that stood in the way.
    int Listen(const QByteArray& path) {
        sockaddr_un address;
        TDescriptor socket = NewSocket();
        if (!socket)
            return errno;
        if (!AddressOf(path, address))
            return ENAMETOOLONG;
        if (::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            return errno;
        // Nobody can connect before the listen below, so nobody else ever gets in.
        if (::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(socket.Get(), SOMAXCONN) != 0) {
            const int error = errno;
            ::unlink(path.constData());
            return error;
        }
        ::fcntl(socket.Get(), F_SETFL, ::fcntl(socket.Get(), F_GETFL) | O_NONBLOCK);
        Path = path;
        Listening = true;
        Server = std::make_unique<TDescriptor>(std::move(socket));
        Accepting = std::make_unique<QSocketNotifier>(Server->Get(), QSocketNotifier::Read);
        QObject::connect(Accepting.get(), &QSocketNotifier::activated, &Owner, [this] { Accept(); });
        return 0;
    }

private:
    struct TClient {
        TDescriptor Socket;
        std::unique_ptr<QSocketNotifier> Readable;
        QByteArray Pending;
    };

    void Accept() {
        for (;;) {
            TDescriptor client(::accept4(Server->Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
            if (!client)
                return;
            const int fd = client.Get();
            auto readable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
            QObject::connect(readable.get(), &QSocketNotifier::activated, &Owner, [this, fd] { Read(fd); });
            Clients.emplace(fd, TClient{std::move(client), std::move(readable), {}});
        }
    }

    // Each whole "show" line asks for the window; the client's end closes its connection here.
    void Read(int fd) {
        const auto found = Clients.find(fd);
        if (found == Clients.end())
            return;
        TClient& client = found->second;
        char buffer[256];
        for (;;) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n > 0) {
                client.Pending.append(buffer, n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                break;
            client.Readable->setEnabled(false);
            break;
        }
        for (qsizetype end; (end = client.Pending.indexOf('\n')) >= 0;) {
            const bool show = client.Pending.first(end + 1) == ShowLine;
            client.Pending.remove(0, end + 1);
            if (show)
                emit Owner.ShowRequested();
        }
        // Not here: the notifier is still telling of this very read.
        if (!client.Readable->isEnabled())
            QMetaObject::invokeMethod(&Owner, [this, fd] { Clients.erase(fd); }, Qt::QueuedConnection);
    }

    TSingleInstance& Owner;
    QByteArray Path;
    bool Listening = false;
    std::unique_ptr<TDescriptor> Server;
    std::unique_ptr<QSocketNotifier> Accepting;
    std::map<int, TClient> Clients;
};

TSingleInstance::TSingleInstance(const QString& program, QObject* parent) : QObject(parent), Program(program) {}

TSingleInstance::~TSingleInstance() = default;

bool TSingleInstance::Claim(bool show) {
    const QByteArray path =
        QFile::encodeName(QDir::tempPath() + QStringLiteral("/org.lumivara.%1.%2").arg(Program).arg(::getuid()));
    const QByteArray what = show ? ShowLine : QByteArray();
    if (HandOver(path, what))
        return false;
    Channel = std::make_unique<TChannel>(*this);
    const int error = Channel->Listen(path);
    if (error == 0)
        return true;
    // Another copy may have begun to listen since, or a copy that crashed left its socket behind:
    // only the second one is taken over.
    if (error == EADDRINUSE && HandOver(path, what))
        return false;
    ::unlink(path.constData());
    // Where no socket can be made at all, the program still runs, as a copy of its own.
    return Channel->Listen(path) == 0 || !HandOver(path, what);
}

} // namespace cv::platform
