// One running copy per user: a later start is told to end and may ask the running copy to show
// its window; a socket left behind by a copy that crashed is taken over.

#include "platform/qt/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using cv::platform::TSingleInstance;

class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void init();
    void secondStartHandsOver_data();
    void secondStartHandsOver();
    void endedCopyMakesRoom();
    void socketLeftBehindTakenOver();
    void onlyThisUserMayAsk();

private:
    QString SocketPath() const;

    // A program name of this test's own, so that a running Chronovital is never asked anything.
    QString Program;
};

void TestSingleInstance::init() {
    Program = QStringLiteral("ChronovitalTest-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void TestSingleInstance::secondStartHandsOver_data() {
    QTest::addColumn<bool>("show");
    QTest::addColumn<int>("told");
    QTest::newRow("a start: show the window") << true << 1;
    QTest::newRow("a start at login: nothing") << false << 0;
}

void TestSingleInstance::secondStartHandsOver() {
    QFETCH(bool, show);
    QFETCH(int, told);
    TSingleInstance first(Program);
    QVERIFY(first.Claim(true));
    QSignalSpy requests(&first, &TSingleInstance::ShowRequested);

    TSingleInstance second(Program);
    QVERIFY(!second.Claim(show));
    if (told > 0)
        QVERIFY(requests.wait(5000));
    else
        QVERIFY(!requests.wait(300));
    QCOMPARE(requests.size(), told);
}

void TestSingleInstance::endedCopyMakesRoom() {
    {
        TSingleInstance first(Program);
        QVERIFY(first.Claim(true));
    }
    TSingleInstance next(Program);
    QVERIFY(next.Claim(true));
}

void TestSingleInstance::socketLeftBehindTakenOver() {
#ifndef Q_OS_UNIX
    QSKIP("Windows closes the handles of a copy that was killed: nothing is left behind");
#else
    // What a copy that was killed leaves: a socket file that nobody listens on, where the socket's
    // name puts it.
    {
        QFile left(SocketPath());
        QVERIFY(left.open(QIODevice::WriteOnly));
    }
    TSingleInstance next(Program);
    QVERIFY(next.Claim(true));
    TSingleInstance later(Program);
    QVERIFY(!later.Claim(true));
#endif
}

void TestSingleInstance::onlyThisUserMayAsk() {
#ifndef Q_OS_UNIX
    QSKIP("Windows names its mutex and event in the user's own session");
#else
    TSingleInstance first(Program);
    QVERIFY(first.Claim(true));
    const QFileInfo socket(SocketPath());
    QVERIFY(socket.exists());
    QCOMPARE(socket.ownerId(), ::getuid());
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(socket.permissions() & others, QFile::Permissions());
#endif
}

// Where the running copy listens on Linux.
QString TestSingleInstance::SocketPath() const {
#ifdef Q_OS_UNIX
    return QDir::tempPath() + QStringLiteral("/org.lumivara.%1.%2").arg(Program).arg(::getuid());
#else
    return {};
#endif
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
