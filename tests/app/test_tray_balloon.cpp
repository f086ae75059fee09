// The tray icon in the notification area of Windows (Wine's, on the test run's display): a real
// click on the icon, the periodic tip and an alert each bring up the system's own balloon with the
// program's text. The balloon is read where the system keeps it: the tooltip window of the shell,
// a process of its own.

#include "AlertsFixture.h"

#include "tests/Language.h"

#include <QSystemTrayIcon>
#include <QtTest>

#include <windows.h>

#include <commctrl.h>

#include <memory>

using cv::EncodeDateTime;
using cv::TDateTime;

namespace {

// Two meridians in their good zone at 10:30 with the fixture's birth date: a text of two lines.
const TDateTime BeforeTheTip = EncodeDateTime(2024, 3, 15, 10, 29, 30);
const TDateTime AtTheTip = EncodeDateTime(2024, 3, 15, 10, 30, 0);

struct TProcessCloser {
    void operator()(HANDLE process) const { CloseHandle(process); }
};
using TProcess = std::unique_ptr<void, TProcessCloser>;

// The text of a balloon window of another process. A tooltip hands its text out only into its
// own process's memory, so the request goes through a buffer made there.
QString BalloonText(HWND balloon) {
    DWORD processId = 0;
    GetWindowThreadProcessId(balloon, &processId);
    const TProcess process(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId));
    if (!process)
        return {};
    struct TRequest {
        TTTOOLINFOW Tool;
        WCHAR Text[1024];
    };
    auto* remote = static_cast<TRequest*>(
        VirtualAllocEx(process.get(), nullptr, sizeof(TRequest), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (remote == nullptr)
        return {};
    auto request = std::make_unique<TRequest>();
    request->Tool.cbSize = sizeof(TTTOOLINFOW);
    request->Tool.lpszText = remote->Text;
    QString text;
    if (WriteProcessMemory(process.get(), remote, request.get(), sizeof(TRequest), nullptr) &&
        SendMessageW(balloon, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&remote->Tool)) &&
        ReadProcessMemory(process.get(), remote, request.get(), sizeof(TRequest), nullptr)) {
        request->Text[std::size(request->Text) - 1] = 0;
        text = QString::fromWCharArray(request->Text);
    }
    VirtualFreeEx(process.get(), remote, 0, MEM_RELEASE);
    return text;
}

// The texts of the balloons on the screen that other processes show.
QStringList ShownBalloons() {
    QStringList texts;
    EnumWindows(
        [](HWND window, LPARAM found) -> BOOL {
            WCHAR name[64] = {};
            GetClassNameW(window, name, static_cast<int>(std::size(name)));
            DWORD processId = 0;
            GetWindowThreadProcessId(window, &processId);
            if (QString::fromWCharArray(name) == QLatin1String(TOOLTIPS_CLASSA) && IsWindowVisible(window) &&
                (GetWindowLongW(window, GWL_STYLE) & TTS_BALLOON) != 0 && processId != GetCurrentProcessId())
                reinterpret_cast<QStringList*>(found)->append(BalloonText(window));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

// A click with the left button on the first icon of the notification area, through the system's
// input, as the user's hand would give it.
bool ClickFirstTrayIcon() {
    const HWND tray = FindWindowW(L"__winex11_standalone_tray", nullptr);
    if (tray == nullptr)
        return false;
    RECT client{};
    GetClientRect(tray, &client);
    POINT icon{GetSystemMetrics(SM_CXSMICON) / 2 + 2, client.bottom / 2};
    ClientToScreen(tray, &icon);
    SetCursorPos(icon.x, icon.y);
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    return SendInput(2, input, sizeof(INPUT)) == 2;
}

// What the balloon shows of a text: its lines, each line end as one.
QString Lines(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

} // namespace

class TestTrayBalloon : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void nativeBalloon_data();
    void nativeBalloon();
};

void TestTrayBalloon::initTestCase() {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("windows"), qPrintable(QGuiApplication::platformName()));
    QVERIFY(QSystemTrayIcon::isSystemTrayAvailable());
    QVERIFY(QSystemTrayIcon::supportsMessages());
    // No balloon of an earlier test is still up.
    QTRY_VERIFY_WITH_TIMEOUT(ShownBalloons().isEmpty(), 40000);
}

void TestTrayBalloon::nativeBalloon_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("english");
    QTest::newRow("a click on the icon, English") << "click" << true;
    QTest::newRow("the periodic tip, Russian") << "tip" << false;
    QTest::newRow("an alert") << "alert" << true;
}

void TestTrayBalloon::nativeBalloon() {
    QFETCH(QString, way);
    QFETCH(bool, english);
    TWindowFixture f(BeforeTheTip);
    f.Settings.SetLanguage(LanguageOf(english));
    f.Main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.Main));
    QVERIFY(f.Main.Tray().HasTray());

    QString expected;
    if (way == QLatin1String("click")) {
        QSignalSpy clicks(&f.Main.Tray(), &cv::TTrayIcon::TrayIconChronovitalClick);
        // The icon reaches the notification area through the shell's own process.
        QTest::qWait(1000);
        QVERIFY(ClickFirstTrayIcon());
        QTRY_COMPARE(clicks.count(), 1);
        expected = cv::TTrayIcon::GoodPeriodsText(f.State().Shown().Meridians);
    } else if (way == QLatin1String("tip")) {
        QSignalSpy shown(&f.Main.Tray(), &cv::TTrayIcon::GoodPeriodsShown);
        f.FakeNow = AtTheTip;
        f.State().TimeTick();
        QCOMPARE(shown.count(), 1);
        expected = shown.front().front().toString();
        QCOMPARE(expected, cv::TTrayIcon::GoodPeriodsText(f.State().Shown().Meridians));
    } else {
        f.Settings.SetAlerts(Chosen({0}, true, false));
        f.Program.Alerts().Look();
        const auto schedule = f.Program.Alerts().Schedule();
        QVERIFY(!schedule.empty());
        QSignalSpy due(&f.Program.Alerts(), &cv::TAlerts::AlertDue);
        f.FakeNow = schedule.front().Event.Start + 20.0 / 86400.0;
        f.Program.Alerts().Look();
        QCOMPARE(due.count(), 1);
        expected = due.front().at(1).toString();
    }
    QVERIFY2(expected.contains(QStringLiteral("\r\n")) || way == QLatin1String("alert"), qPrintable(expected));
    // The shell brings its balloon up a moment after the request.
    QStringList seen;
    const auto shown = [&seen, wanted = Lines(expected)] {
        const QStringList balloons = ShownBalloons();
        for (const QString& text : balloons)
            if (!seen.contains(text))
                seen << text;
        return balloons.contains(wanted);
    };
    QTRY_VERIFY2_WITH_TIMEOUT(shown(), qPrintable(QStringLiteral("seen: ") + seen.join(QStringLiteral(" | "))), 20000);
    // The system shows it: no window of our own stands in.
    QCOMPARE(f.Main.Tray().GetBalloon(), nullptr);
}

QTEST_MAIN(TestTrayBalloon)
#include "test_tray_balloon.moc"
