// The program Chronovital.scr itself: the letters that run nothing end at once and silently, and
// on a virtual X display (Xvfb) it draws into a window it is given, follows that window's size,
// ends when the window goes away and ends on SIGTERM.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <memory>

namespace {

const QString Saver = QStringLiteral(LUMIVARA_SAVER);

struct TRun {
    int Code = -1;
    QByteArray Out;
    QByteArray Err;
    bool Finished = false;
};

QProcessEnvironment Environment(const QTemporaryDir& home, const QString& display = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.remove(QStringLiteral("XSCREENSAVER_WINDOW"));
    // In the debug preset's sanitizer build: only leaks of the D-Bus library are not the saver's.
    env.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=" LUMIVARA_LSAN_SUPPRESSIONS));
    if (display.isEmpty()) {
        env.remove(QStringLiteral("DISPLAY"));
    } else {
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    return env;
}

TRun Run(const QStringList& arguments, const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(Saver, arguments);
    TRun run;
    run.Finished = process.waitForFinished(20000);
    run.Code = process.exitCode();
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}

struct TConnectionClose {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

// A virtual X display of the test's own, with a connection to it.
class TVirtualDisplay {
public:
    TVirtualDisplay() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        int number = 90;
        while (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) ||
               QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            ++number;
        Name = QStringLiteral(":%1").arg(number);
        Server.start(xvfb,
                     {Name, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1024x768x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        for (int k = 0; k < 100 && !Connection; ++k) {
            QTest::qWait(50);
            xcb_connection_t* c = xcb_connect(Name.toLatin1().constData(), nullptr);
            if (xcb_connection_has_error(c) == 0)
                Connection.reset(c);
            else
                xcb_disconnect(c);
        }
    }
    ~TVirtualDisplay() {
        Connection.reset();
        Server.terminate();
        Server.waitForFinished(5000);
    }

    QString Name;
    QProcess Server;
    std::unique_ptr<xcb_connection_t, TConnectionClose> Connection;
};

xcb_window_t CreateWindow(xcb_connection_t* c, int width, int height) {
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t values[] = {screen->black_pixel};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, static_cast<uint16_t>(width),
                      static_cast<uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL, values);
    xcb_map_window(c, window);
    xcb_flush(c);
    return window;
}

// The colour at (x, y) of a window, red in the low byte; -1 when it cannot be read.
long long Pixel(xcb_connection_t* c, xcb_window_t window, int x, int y) {
    xcb_get_image_reply_t* reply =
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<int16_t>(x),
                                          static_cast<int16_t>(y), 1, 1, ~0u),
                            nullptr);
    if (reply == nullptr)
        return -1;
    uint32_t value = 0;
    std::memcpy(&value, xcb_get_image_data(reply), 4);
    std::free(reply);
    return static_cast<long long>(((value >> 16) & 0xFF) | (value & 0xFF00) | ((value & 0xFF) << 16));
}

constexpr long long Ground = 0x1E0000; // red 0, green 0, blue 30
constexpr long long Dial = 0x5E2F00;   // red 0, green 47, blue 94

// Waits for the pixel to take the colour.
bool Becomes(xcb_connection_t* c, xcb_window_t window, int x, int y, long long color) {
    for (int k = 0; k < 200; ++k) {
        if (Pixel(c, window, x, y) == color)
            return true;
        QTest::qWait(50);
    }
    return false;
}

// The hour discs at 00:00, 06:00, 12:00 and 18:00, on the axes through the window's middle: the
// hand covers one at most. Where the picture's places do not fit the window, it is laid out larger
// and drawn scaled down, and the ring comes nearer the middle: each axis is searched outwards.
int HourDiscsShown(xcb_connection_t* c, xcb_window_t window, int width, int height) {
    const int cx = width / 2;
    const int cy = height / 2;
    int shown = 0;
    for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{1, 0}, std::pair{0, 1}}) {
        // Outside the date and the time in the middle, up to the window's edge.
        for (int r = 120; r < std::min(width, height) / 2; ++r)
            if (Pixel(c, window, cx + dx * r, cy + dy * r) == Dial) {
                ++shown;
                break;
            }
    }
    return shown;
}

} // namespace

class TestSaverProcess : public QObject {
    Q_OBJECT
private slots:
    void commandLinesWithNothingToShow_data();
    void commandLinesWithNothingToShow();
    void drawsIntoAWindowAndFollowsItsSize();
    void drawsOnTheRootWindow();
};

void TestSaverProcess::commandLinesWithNothingToShow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("errorStart");
    // Nothing to run: ends quietly.
    QTest::newRow("x") << QStringList{"x"} << 0 << QByteArray();
    QTest::newRow("/x") << QStringList{"/x"} << 0 << QByteArray();
    QTest::newRow("an empty first argument") << QStringList{"", "/s"} << 0 << QByteArray();
    // The screen locker owns passwords on Linux.
    QTest::newRow("/a") << QStringList{"/a", "123"} << 0 << QByteArray();
    // A window to draw into that is none: said, with the program's name.
    QTest::newRow("-window-id") << QStringList{"-window-id", "window"} << 2 << QByteArray("Chronovital.scr: ");
    QTest::newRow("/p") << QStringList{"/p", "0xZZ"} << 2 << QByteArray("Chronovital.scr: ");
}

void TestSaverProcess::commandLinesWithNothingToShow() {
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QByteArray, errorStart);
    QTemporaryDir home;
    const TRun run = Run(arguments, Environment(home));
    QVERIFY(run.Finished);
    QCOMPARE(run.Code, code);
    QCOMPARE(run.Out, QByteArray());
    if (errorStart.isEmpty())
        QCOMPARE(run.Err, QByteArray());
    else
        QVERIFY2(run.Err.startsWith(errorStart), run.Err.constData());
    // Nothing was read or written.
    QVERIFY(!QDir(home.filePath(QStringLiteral("config"))).exists());
}

void TestSaverProcess::drawsIntoAWindowAndFollowsItsSize() {
    TVirtualDisplay display;
    QVERIFY2(display.Connection, "Xvfb (scripts/install-deps) is needed");
    xcb_connection_t* c = display.Connection.get();
    const xcb_window_t window = CreateWindow(c, 640, 480);

    QTemporaryDir home;
    QProcess saver;
    saver.setProcessEnvironment(Environment(home, display.Name));
    saver.start(Saver, {QStringLiteral("-window-id"), QStringLiteral("0x%1").arg(window, 0, 16)});
    QVERIFY(saver.waitForStarted());
    QVERIFY(Becomes(c, window, 5, 5, Ground));
    QVERIFY(HourDiscsShown(c, window, 640, 480) >= 3);

    // Larger: the picture follows, with the dial in the new middle.
    const uint32_t size[] = {900, 700};
    xcb_configure_window(c, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    xcb_flush(c);
    QVERIFY(Becomes(c, window, 895, 600, Ground));
    QVERIFY(HourDiscsShown(c, window, 900, 700) >= 3);

    // The window goes away: so does the saver, quietly.
    xcb_destroy_window(c, window);
    xcb_flush(c);
    QVERIFY(saver.waitForFinished(10000));
    QCOMPARE(saver.exitCode(), 0);
    QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
}

void TestSaverProcess::drawsOnTheRootWindow() {
    TVirtualDisplay display;
    QVERIFY2(display.Connection, "Xvfb (scripts/install-deps) is needed");
    xcb_connection_t* c = display.Connection.get();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;

    QTemporaryDir home;
    QProcess saver;
    saver.setProcessEnvironment(Environment(home, display.Name));
    saver.start(Saver, {QStringLiteral("-root")});
    QVERIFY(saver.waitForStarted());
    QVERIFY(Becomes(c, root, 5, 400, Ground));
    QVERIFY(HourDiscsShown(c, root, 1024, 768) >= 3);

    // XScreenSaver ends its savers with SIGTERM: the saver ends cleanly.
    ::kill(static_cast<pid_t>(saver.processId()), SIGTERM);
    QVERIFY(saver.waitForFinished(10000));
    QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
    QCOMPARE(saver.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestSaverProcess)
#include "test_saver_process.moc"
