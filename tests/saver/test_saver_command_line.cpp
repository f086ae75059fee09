// The screen saver's command line: the Windows letters, and XScreenSaver's ways of naming the
// window to draw into.

#include "saver/SaverCommandLine.h"
#include "saver/qt/HackTarget.h"

#include <QTest>

#include <optional>
#include <string>
#include <vector>

using namespace cv::saver;

// QTest hands row values over by their meta type, so the types used as columns below are declared
// before the first addColumn that names them.
Q_DECLARE_METATYPE(cv::saver::TSaverMode)
Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(std::optional<std::string>)
Q_DECLARE_METATYPE(std::optional<cv::saver::THackTarget>)

class TestSaverCommandLine : public QObject {
    Q_OBJECT
private slots:
    void selectMode_data();
    void selectMode();
    void windowId_data();
    void windowId();
    void hackTarget_data();
    void hackTarget();
};

// Each row gives the arguments, the expected mode and the expected window text. The window is
// filled only for Preview and Password, and stays empty when no second argument follows.
void TestSaverCommandLine::selectMode_data() {
    QTest::addColumn<std::vector<std::string>>("arguments");
    QTest::addColumn<TSaverMode>("mode");
    QTest::addColumn<std::string>("window");

    using V = std::vector<std::string>;
    QTest::newRow("no argument") << V{} << TSaverMode::FullScreen << std::string();
    QTest::newRow("/S") << V{"/S"} << TSaverMode::FullScreen << std::string();
    QTest::newRow("-s") << V{"-s"} << TSaverMode::FullScreen << std::string();
    QTest::newRow("s") << V{"s"} << TSaverMode::FullScreen << std::string();
    QTest::newRow("/s") << V{"/s"} << TSaverMode::FullScreen << std::string();
    // The second character is the "c"; the ":4711" behind it changes neither the mode nor the
    // window.
    QTest::newRow("/c:4711") << V{"/c:4711"} << TSaverMode::Settings << std::string();
    QTest::newRow("C") << V{"C"} << TSaverMode::Settings << std::string();
    QTest::newRow("/p with a window") << V{"/p", "1234"} << TSaverMode::Preview << std::string("1234");
    QTest::newRow("/P without a window") << V{"/P"} << TSaverMode::Preview << std::string();
    // The window is passed on as text, so a negative number arrives here unchanged; windowId tests
    // the parsing separately.
    QTest::newRow("/a with a window") << V{"/a", "-77"} << TSaverMode::Password << std::string("-77");
    QTest::newRow("a alone") << V{"a"} << TSaverMode::Password << std::string();
    // Two or more characters: the second decides.
    QTest::newRow("ps") << V{"ps"} << TSaverMode::FullScreen << std::string();
    QTest::newRow("sp") << V{"sp", "99"} << TSaverMode::Preview << std::string("99");
    QTest::newRow("/sc") << V{"/sc"} << TSaverMode::FullScreen << std::string();
    QTest::newRow("-cs") << V{"-cs"} << TSaverMode::Settings << std::string();
    // The window of "S" and "C" is not read.
    QTest::newRow("/s with more") << V{"/s", "1234"} << TSaverMode::FullScreen << std::string();
    QTest::newRow("x") << V{"x"} << TSaverMode::None << std::string();
    QTest::newRow("/x") << V{"/x"} << TSaverMode::None << std::string();
    // An empty first argument is not the same as none: it gives None instead of FullScreen, and
    // the "/s" behind it is not looked at.
    QTest::newRow("empty first argument") << V{"", "/s"} << TSaverMode::None << std::string();
    // The letter looks like the Latin "c" but is another character, so it must not open the
    // settings.
    QTest::newRow("a Cyrillic letter") << V{"/с"} << TSaverMode::None << std::string();
}

void TestSaverCommandLine::selectMode() {
    QFETCH(std::vector<std::string>, arguments);
    QFETCH(TSaverMode, mode);
    QFETCH(std::string, window);
    const TSaverCommand command = SelectSaverMode(arguments);
    QCOMPARE(command.Mode, mode);
    QCOMPARE(command.Window, window);
}

void TestSaverCommandLine::windowId_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qulonglong>("id");
    QTest::addColumn<bool>("valid");

    // The same number as 0x400007 in the next row: 4194304 + 7.
    QTest::newRow("decimal") << "4194311" << 4194311ull << true;
    QTest::newRow("hexadecimal") << "0x400007" << 0x400007ull << true;
    QTest::newRow("capital X and digits") << "0X4aB" << 0x4abull << true;
    QTest::newRow("empty") << "" << 0ull << false;
    QTest::newRow("0x alone") << "0x" << 0ull << false;
    QTest::newRow("a letter in decimal") << "12a" << 0ull << false;
    QTest::newRow("negative") << "-5" << 0ull << false;
    // Twenty nines exceed the largest 64-bit value, 18446744073709551615; the text must be
    // refused, not wrapped or cut to the maximum.
    QTest::newRow("too large") << "99999999999999999999" << 0ull << false;
}

void TestSaverCommandLine::windowId() {
    QFETCH(QString, text);
    QFETCH(qulonglong, id);
    QFETCH(bool, valid);
    const auto parsed = ParseWindowId(text.toStdString());
    QCOMPARE(parsed.has_value(), valid);
    // In the invalid rows the id is only a filler, and an empty optional must not be dereferenced.
    if (valid)
        QCOMPARE(*parsed, id);
}

// Three outcomes are told apart: a target to draw into, an error, or neither, which leaves the
// arguments to the ordinary modes.
void TestSaverCommandLine::hackTarget_data() {
    QTest::addColumn<std::vector<std::string>>("arguments");
    QTest::addColumn<std::optional<std::string>>("environment");
    QTest::addColumn<std::optional<THackTarget>>("target");
    QTest::addColumn<bool>("error");

    using V = std::vector<std::string>;
    using E = std::optional<std::string>;
    using T = std::optional<THackTarget>;
    // A default-constructed target stands for the root window, which is what "-root" alone must
    // give.
    const THackTarget root{};
    QTest::newRow("-root") << V{"-root"} << E{} << T{root} << false;
    QTest::newRow("--root") << V{"--root"} << E{} << T{root} << false;
    // The variable's window wins over "-root". 0x1e00007 is 31457287, the id that the next row
    // gives in decimal.
    QTest::newRow("XScreenSaver's window with -root")
        << V{"-root"} << E{"0x1e00007"} << T{THackTarget{0x1e00007}} << false;
    QTest::newRow("XScreenSaver's window alone") << V{} << E{"31457287"} << T{THackTarget{31457287}} << false;
    QTest::newRow("-window-id hexadecimal") << V{"-window-id", "0x2a"} << E{} << T{THackTarget{42}} << false;
    // An id on the command line wins over the variable: 42 is expected, not 0x99, which is 153.
    QTest::newRow("--window-id decimal over the variable")
        << V{"--window-id", "42"} << E{"0x99"} << T{THackTarget{42}} << false;
    QTest::newRow("-window-id without an id") << V{"-window-id"} << E{} << T{} << true;
    QTest::newRow("-window-id with a word") << V{"-window-id", "root"} << E{} << T{} << true;
    // A bad variable is an error even beside "-root"; it does not fall back to the root window.
    QTest::newRow("a variable that is no id") << V{"-root"} << E{"window"} << T{} << true;
    // The Windows letters keep their meaning, also in a shell started inside XScreenSaver.
    QTest::newRow("/c with the variable") << V{"/c"} << E{"0x99"} << T{} << false;
    // Here 77 belongs to the preview letter, so it is not taken as a target.
    QTest::newRow("/p with its window") << V{"/p", "77"} << E{} << T{} << false;
    QTest::newRow("/s") << V{"/s"} << E{} << T{} << false;
    QTest::newRow("nothing") << V{} << E{} << T{} << false;
}

void TestSaverCommandLine::hackTarget() {
    QFETCH(std::vector<std::string>, arguments);
    QFETCH(std::optional<std::string>, environment);
    QFETCH(std::optional<THackTarget>, target);
    QFETCH(bool, error);
    // The variable's value comes in as a parameter, so the test does not depend on the environment
    // it runs in.
    const THackOptions options = FindHackTarget(arguments, environment);
    QCOMPARE(options.Target, target);
    // Only whether there is an error text is compared, not its wording.
    QCOMPARE(!options.Error.empty(), error);
}

QTEST_APPLESS_MAIN(TestSaverCommandLine)
#include "test_saver_command_line.moc"
