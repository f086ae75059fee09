// The full-screen saver's input rule and window, and when the picture is drawn anew.

#include "saver/InputRule.h"
#include "saver/qt/SaverPicture.h"
#include "saver/qt/SaverWindow.h"

#include "canvas/qt/QtCanvas.h"
#include "saver/SaverFrame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using namespace cv;
using namespace cv::saver;

namespace {

// Pins year and month to September 2024 and defaults the day to 17, so At(12, 0, 0) is noon on 17
// September 2024. A clock built on it returns the same moment at every call and the picture does
// not depend on when the test runs.
TDateTime At(int hour, int minute, int second, int millisecond = 0, int day = 17) {
    return EncodeDateTime(2024, 9, day, hour, minute, second, millisecond);
}

// sendEvent delivers straight to the widget and returns after its handler has run, so the window
// need not be shown and a signal count can be checked on the next line. Left at its default,
// button means a move with no button held.
void Send(QWidget& w, QEvent::Type type, Qt::MouseButton button = Qt::NoButton) {
    const QPointF at(10, 10);
    QMouseEvent event(type, at, w.mapToGlobal(at), button, button == Qt::NoButton ? Qt::NoButton : button,
                      Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

void Wheel(QWidget& w) {
    const QPointF at(10, 10);
    // The pixel delta stays empty and the angle delta carries the turn: 120 eighths of a degree,
    // which is 15 degrees or one notch of an ordinary wheel.
    QWheelEvent event(at, w.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &event);
}

} // namespace

// Each name ending in _data fills the table for the slot without that ending, and Qt Test runs the
// slot once per row. Since the class has Q_OBJECT and lives in a .cpp file, the .moc include at
// the end must stay.
class TestSaverWindow : public QObject {
    Q_OBJECT
private slots:
    void inputRule_data();
    void inputRule();
    void closeCheckDecides();
    void systemKeys_data();
    void systemKeys();
    void windowKeys_data();
    void windowKeys();
    void windowMouse_data();
    void windowMouse();
    void windowsShareTheCountdown();
    void takesTheKeyboardWhenShown();
    void windowPaintsTheFrame();
};

void TestSaverWindow::inputRule_data() {
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("events"); // m: a mouse move or press, k: a key
    QTest::addColumn<int>("endsAt");     // 1-based; 0: never

    QTest::newRow("two mouse events do nothing") << false << "mm" << 0;
    QTest::newRow("the third ends") << false << "mmm" << 3;
    QTest::newRow("a key ends at once") << false << "k" << 1;
    QTest::newRow("a key after two mouse events") << false << "mmk" << 3;
    QTest::newRow("preview: nothing ends") << true << "mmmmmkkk" << 0;
}

void TestSaverWindow::inputRule() {
    QFETCH(bool, preview);
    QFETCH(QString, events);
    QFETCH(int, endsAt);
    TInputRule rule(preview);
    int ended = 0;
    // Stops at the first event that ends the saver, so ended holds its 1-based place. For "mmk"
    // the two mouse events return false, the key at k = 2 returns true and ended becomes 3; if
    // nothing returns true it stays 0, the table's value for never.
    for (qsizetype k = 0; k < events.size() && ended == 0; ++k)
        if (events[k] == QLatin1Char('m') ? rule.MouseEvent() : rule.KeyDown())
            ended = static_cast<int>(k) + 1;
    QCOMPARE(ended, endsAt);
    QCOMPARE(rule.QuitRequested(), endsAt != 0);
}

void TestSaverWindow::closeCheckDecides() {
    int checks = 0;
    bool allow = false;
    // The check captures both locals by reference, so the test can count the calls and change the
    // answer between two events on the same rule.
    TInputRule rule(false, [&] {
        ++checks;
        return allow;
    });
    // Refused (a wrong password): the saver stays, and the mouse needs three events again.
    QVERIFY(!rule.KeyDown());
    QCOMPARE(checks, 1);
    // The count starts afresh here: the next two mouse events return false without asking the
    // check, so checks is still 1, and the third asks it for the second time.
    rule.RestartMouseCountdown();
    QVERIFY(!rule.MouseEvent());
    QVERIFY(!rule.MouseEvent());
    QCOMPARE(checks, 1);
    allow = true;
    QVERIFY(rule.MouseEvent());
    QCOMPARE(checks, 2);
    QVERIFY(rule.QuitRequested());
    // Input before the end takes nothing back and asks no second time, whatever a check would say.
    allow = false;
    // The end is final: with allow false again, both kinds of input still return true and checks
    // stays at 2.
    QVERIFY(rule.MouseEvent());
    QVERIFY(rule.KeyDown());
    QCOMPARE(checks, 2);
    QVERIFY(rule.QuitRequested());
}

// Alt makes a system key of F4 and Tab, and F10 is one with no modifier at all. The false rows
// mark the limits: Shift and Ctrl do not have Alt's effect, and F9 is an ordinary key.
void TestSaverWindow::systemKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("system");
    QTest::newRow("Alt") << int(Qt::Key_Alt) << int(Qt::AltModifier) << true;
    QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << true;
    QTest::newRow("Alt+F4") << int(Qt::Key_F4) << int(Qt::AltModifier) << true;
    QTest::newRow("Alt+Tab") << int(Qt::Key_Tab) << int(Qt::AltModifier) << true;
    QTest::newRow("A") << int(Qt::Key_A) << int(Qt::NoModifier) << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << false;
    QTest::newRow("F9") << int(Qt::Key_F9) << int(Qt::NoModifier) << false;
}

void TestSaverWindow::systemKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, system);
    // The table carries keys and modifiers as plain ints, so the flags are rebuilt here. The
    // function is static and needs no window.
    QCOMPARE(TSaverWindow::IsSystemKey(key, Qt::KeyboardModifiers(modifiers)), system);
}

void TestSaverWindow::windowKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("ends");
    QTest::newRow("a letter") << int(Qt::Key_X) << int(Qt::NoModifier) << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    // Unlike the Alt row of systemKeys_data, this one is sent without AltModifier, so the key code
    // alone has to be enough for the window to ignore it.
    QTest::newRow("Alt") << int(Qt::Key_Alt) << int(Qt::NoModifier) << false;
    QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << false;
    QTest::newRow("Alt+X") << int(Qt::Key_X) << int(Qt::AltModifier) << false;
}

void TestSaverWindow::windowKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, ends);
    // The picture takes its time from the function passed last, here a clock stopped at noon.
    // Picture and rule are declared before the window built on them, so they are destroyed after
    // it.
    const TSaverPicture picture(TSaverSettings{}, ":", "LUMIVARA", [] { return At(12, 0, 0); });
    TInputRule rule(false);
    TSaverWindow window(picture, rule);
    window.resize(320, 240);
    // A spy records only what is emitted after it is made, so it must exist before the key is
    // pressed.
    QSignalSpy quit(&window, &TSaverWindow::QuitRequested);
    QTest::keyPress(&window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(quit.count(), ends ? 1 : 0);
    // Letting the key go is nothing.
    if (!ends) {
        QTest::keyRelease(&window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(quit.count(), 0);
    }
}

// Shown right after another window of the program had the focus (a message box), the saver takes
// the focus and the keyboard: the first key ends it. A second screen's window takes neither.
void TestSaverWindow::takesTheKeyboardWhenShown() {
    QWidget box;
    box.resize(200, 100);
    box.show();
    box.activateWindow();
    // Activation comes from the window system with a delay. Without this wait the box might not
    // hold the focus yet, and the test would not show the saver taking it away.
    QVERIFY(QTest::qWaitForWindowActive(&box));

    const TSaverPicture picture(TSaverSettings{}, ":", "LUMIVARA", [] { return At(12, 0, 0); });
    TInputRule rule(false);
    TSaverWindow other(picture, rule);
    other.resize(320, 240);
    TSaverWindow window(picture, rule);
    // Only this window is told to take the keyboard; the other one stands for the second screen
    // and keeps the default.
    window.SetTakesKeyboard(true);
    window.resize(320, 240);
    other.show();
    window.show();
    // Activation, focus and the grab may arrive through later events, so these checks run the
    // event loop and try again until they hold or time out.
    QTRY_VERIFY(window.isActiveWindow());
    QTRY_VERIFY(window.hasFocus());
    QTRY_COMPARE(QWidget::keyboardGrabber(), &window);
    QVERIFY(!other.hasFocus());

    QSignalSpy quit(&window, &TSaverWindow::QuitRequested);
    // The key goes to whichever widget has the focus, not to the window by name, so the single
    // quit also shows that the focus landed where keys reach the saver.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(quit.count(), 1);
    // An application has one keyboard grabber at a time; giving it up here keeps the grab from
    // reaching into later tests.
    window.releaseKeyboard();
}

// Moves, presses and double clicks count; the third one ends. In "prdv" the press, the double
// click and the move make three while the release adds nothing; in "rrwwwrwv" only the last move
// counts, so there is no quit.
void TestSaverWindow::windowMouse_data() {
    QTest::addColumn<QString>("events"); // v: move, p: press, d: double click, r: release, w: wheel
    QTest::addColumn<int>("quits");
    QTest::newRow("two moves") << "vv" << 0;
    QTest::newRow("three moves") << "vvv" << 1;
    QTest::newRow("a press counts as a move") << "vpv" << 1;
    QTest::newRow("a second click is one more press") << "pd" << 0;
    QTest::newRow("two clicks and a move") << "prdv" << 1;
    QTest::newRow("releases and the wheel do not count") << "rrwwwrwv" << 0;
}

void TestSaverWindow::windowMouse() {
    QFETCH(QString, events);
    QFETCH(int, quits);
    const TSaverPicture picture(TSaverSettings{}, ":", "LUMIVARA", [] { return At(12, 0, 0); });
    TInputRule rule(false);
    TSaverWindow window(picture, rule);
    window.resize(320, 240);
    QSignalSpy quit(&window, &TSaverWindow::QuitRequested);
    for (const QChar e : events) {
        if (e == QLatin1Char('v'))
            Send(window, QEvent::MouseMove);
        else if (e == QLatin1Char('p'))
            Send(window, QEvent::MouseButtonPress, Qt::LeftButton);
        else if (e == QLatin1Char('d'))
            Send(window, QEvent::MouseButtonDblClick, Qt::LeftButton);
        else if (e == QLatin1Char('r'))
            Send(window, QEvent::MouseButtonRelease, Qt::LeftButton);
        else
            Wheel(window);
    }
    QCOMPARE(quit.count(), quits);
    QCOMPARE(window.cursor().shape(), Qt::BlankCursor);
}

// The count belongs to the rule, not to a window: two moves on the left and one on the right add
// up to three. The window that receives the third event emits the signal.
void TestSaverWindow::windowsShareTheCountdown() {
    const TSaverPicture picture(TSaverSettings{}, ":", "LUMIVARA", [] { return At(12, 0, 0); });
    TInputRule rule(false);
    TSaverWindow left(picture, rule);
    TSaverWindow right(picture, rule);
    QSignalSpy quitLeft(&left, &TSaverWindow::QuitRequested);
    QSignalSpy quitRight(&right, &TSaverWindow::QuitRequested);
    Send(left, QEvent::MouseMove);
    Send(left, QEvent::MouseMove);
    QCOMPARE(quitLeft.count() + quitRight.count(), 0);
    Send(right, QEvent::MouseMove);
    QCOMPARE(quitRight.count(), 1);
}

void TestSaverWindow::windowPaintsTheFrame() {
    // The date in the settings and the clock give the same moment, 1 January 2000, so the
    // picture's input is fixed.
    const TSaverPicture picture(
        TSaverSettings{cv::TLanguage::English, false, "Anna", EncodeDateTime(2000, 1, 1)}, ":", "LUMIVARA",
        [] { return EncodeDateTime(2000, 1, 1); });
    TInputRule rule(false);
    TSaverWindow window(picture, rule);
    // Large enough for the picture's own places (a smaller window gets them scaled down).
    window.resize(1600, 1000);
    // grab() renders the widget into a pixmap without its being shown, so the colours do not
    // depend on a screen's contents.
    const QImage image = window.grab().toImage();
    QCOMPARE(FromQColor(image.pixelColor(5, 500)), GroundColor);
    // The disc of meridian 11 (the Liver) at the left, in its colour.
    QCOMPARE(FromQColor(image.pixelColor(800 - 290 - 20, 500)), MeridianColor(11));
}

// This form of main creates a QApplication, which must exist before any widget does.
QTEST_MAIN(TestSaverWindow)
#include "test_saver_window.moc"
