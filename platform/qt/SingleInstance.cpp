#include "platform/qt/SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace cv::platform {

namespace {

// A copy that answers at all answers at once; a little longer for a busy machine.
constexpr int ConnectMilliseconds = 1000;
// What a later start waits for the running copy to take its request.
constexpr int HandOverMilliseconds = 2000;

const QByteArray ShowLine = QByteArrayLiteral("show\n");

// Connects to the running copy, if any, and hands it what. False when nobody listens.
bool HandOver(const QString& name, const QByteArray& what) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(ConnectMilliseconds))
        return false;
    socket.write(what);
    socket.waitForBytesWritten(HandOverMilliseconds);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(HandOverMilliseconds);
    return true;
}

} // namespace

struct TSingleInstance::TChannel {
    QLocalServer Server;
};

TSingleInstance::TSingleInstance(const QString& program, QObject* parent) : QObject(parent), Program(program) {}

TSingleInstance::~TSingleInstance() = default;

bool TSingleInstance::Claim(bool show) {
    const QString name = QStringLiteral("org.lumivara.%1.%2").arg(Program).arg(::getuid());
    const QByteArray what = show ? ShowLine : QByteArray();
    if (HandOver(name, what))
        return false;
    Channel = std::make_unique<TChannel>();
    QLocalServer& server = Channel->Server;
    // Only this user may ask the running copy for anything.
    server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server, &QLocalServer::newConnection, this, [this, &server] {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                while (socket->canReadLine())
                    if (socket->readLine() == ShowLine)
                        emit ShowRequested();
            });
        }
    });
    if (server.listen(name))
        return true;
    // Another copy may have begun to listen since, or a copy that crashed left its socket behind:
    // only the second one is taken over.
    if (server.serverError() == QAbstractSocket::AddressInUseError && HandOver(name, what))
        return false;
    QLocalServer::removeServer(name);
    // Where no socket can be made at all, the program still runs, as a copy of its own.
    return server.listen(name) || !HandOver(name, what);
}

} // namespace cv::platform
