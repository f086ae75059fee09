// Without a window system both programs say that a graphical desktop is needed and end with 1,
// instead of the toolkit's abort; with one, or with a window system chosen by hand, they go on.

#include "platform/GraphicalDesktop.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <iterator>
#include <vector>

namespace {

// Tests the question and its consequence apart: found calls HasGraphicalDesktop inside this
// process, with the environment changed by TDesktopEnvironment, and programsSaySoAndEnd starts the
// real programs with these variables removed from a copy of the environment. This one list serves
// both, so a variable added here is saved, cleared and restored in the first and withheld from the
// programs in the second.
const char* const DesktopVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

// Sets the three variables for one case and puts back what was there.
class TDesktopEnvironment {
public:
    // Clears every listed variable before setting the given ones, so a case sees nothing of the
    // desktop on which the test happens to run.
    explicit TDesktopEnvironment(const QStringList& set) {
        for (const char* name : DesktopVariables) {
            Saved.push_back(qgetenv(name));
            // qgetenv returns an empty value both for an unset variable and for an empty one; this
            // flag keeps the two apart for the destructor.
            WasSet.push_back(qEnvironmentVariableIsSet(name));
            qunsetenv(name);
        }
        for (const QString& assignment : set) {
            // Splits at the first equals sign: "DISPLAY=:0" gives the name "DISPLAY" and the value
            // ":0", and "DISPLAY=" gives an empty value.
            const qsizetype equals = assignment.indexOf(u'=');
            qputenv(assignment.left(equals).toLatin1().constData(), assignment.mid(equals + 1).toUtf8());
        }
    }
    // Runs also when a failed check leaves the test function early, so no case can spoil the next.
    ~TDesktopEnvironment() {
        for (std::size_t k = 0; k < std::size(DesktopVariables); ++k) {
            if (WasSet[k])
                qputenv(DesktopVariables[k], Saved[k]);
            else
                qunsetenv(DesktopVariables[k]);
        }
    }
    // A copy would restore the variables a second time, at the wrong moment.
    TDesktopEnvironment(const TDesktopEnvironment&) = delete;
    TDesktopEnvironment& operator=(const TDesktopEnvironment&) = delete;

private:
    std::vector<QByteArray> Saved;
    std::vector<bool> WasSet;
};

} // namespace

class TestGraphicalDesktop : public QObject {
    Q_OBJECT

private slots:
    void found_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("found");
        QTest::newRow("nothing") << QStringList{} << QStringList{} << false;
        // A variable that is set but empty names no display and counts like a missing one.
        QTest::newRow("empty DISPLAY") << QStringList{"DISPLAY="} << QStringList{} << false;
        QTest::newRow("X11") << QStringList{"DISPLAY=:0"} << QStringList{} << true;
        QTest::newRow("Wayland") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << QStringList{} << true;
        QTest::newRow("chosen by variable")
            << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{} << true;
        QTest::newRow("chosen by argument")
            << QStringList{} << QStringList{"/s", "-platform", "offscreen"} << true;
        // A saver's window id is no window system.
        QTest::newRow("a window id only") << QStringList{} << QStringList{"-window-id", "0x1e00007"} << false;
    }
    void found() {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        const TDesktopEnvironment scope(environment);
        // Owns the bytes that argv points into, so it has to live until the call is over. The
        // program name takes place 0, as in main, and the case without arguments passes a count of
        // 1.
        std::vector<QByteArray> storage{"program"};
        for (const QString& a : arguments)
            storage.push_back(a.toUtf8());
        std::vector<const char*> argv;
        for (const QByteArray& a : storage)
            argv.push_back(a.constData());
        QTEST(cv::platform::HasGraphicalDesktop(static_cast<int>(argv.size()), argv.data()), "found");
    }

    void programsSaySoAndEnd_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("name");
        QTest::newRow("Chronovital") << LUMIVARA_CHRONOVITAL << QStringList{} << "Chronovital";
        QTest::newRow("saver /s") << LUMIVARA_SAVER << QStringList{"/s"} << "Chronovital.scr";
        QTest::newRow("saver /c") << LUMIVARA_SAVER << QStringList{"/c"} << "Chronovital.scr";
    }
    void programsSaySoAndEnd() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, name);
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM has to go too: a platform chosen there would count as a desktop and the
        // program would go on.
        for (const char* variable : DesktopVariables)
            env.remove(QString::fromLatin1(variable));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        QVERIFY(process.waitForFinished(20000));
        // Tells an orderly end from an abort by signal, which the exit code alone does not.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        // The whole error output must be the message and one line end, so an additional line from
        // the toolkit fails the test.
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 QString::fromStdString(cv::platform::NoGraphicalDesktopMessage(name.toStdString())) + u'\n');
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestGraphicalDesktop)
#include "test_graphical_desktop.moc"
