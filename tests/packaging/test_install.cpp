// The install: `cmake --install` into a DESTDIR tree under a prefix of its own puts every file
// where the desktop and the programs look for it; the installed programs run from there and find
// their data by their own place, also after the whole tree has been moved; the desktop entry and
// the metainfo pass their tools' validators.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Installs the build once, in initTestCase, and lets every later test read or run that same tree
// below Root(). Run starts the external programs, from cmake to the validators, with an
// environment made by Environment(), and Line picks single values out of a --help text. When
// initTestCase fails, Qt Test runs none of the other tests, so they may take the tree for granted.
// Because the tree is shared, a test that changes it has to put it back before it can return.
const QString Prefix = QStringLiteral("/opt/lumivara-test");
const QString AppId = QStringLiteral(LUMIVARA_APP_ID);

// What is left of an ended process. Code says something only when Finished is true, so the tests
// check the two together and in that order.
struct TRun {
    bool Finished = false;
    int Code = -1;
    QString Out;
    QString Err;
};

// Blocks until the program ends, then reads both streams whole, so the caller needs no event loop.
// A process still running when the wait gives up is killed as the local QProcess is destroyed.
TRun Run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    TRun run;
    // False after two minutes (120000 ms), and also when the program could not be started at all.
    run.Finished = process.waitForFinished(120000);
    run.Code = process.exitCode();
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The value after "label" on its line of a --help text.
QString Line(const QString& text, const QString& label) {
    // The blank after the label keeps a longer word with the same beginning from matching; the
    // first matching line wins. With the label "database", the line "  database   /a/b c" is
    // trimmed, loses its first 8 characters and is trimmed again to "/a/b c", so blanks inside a
    // path survive.
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.trimmed().startsWith(label + QLatin1Char(' ')))
            return line.trimmed().mid(label.size()).trimmed();
    // No path looks like this, so the caller's comparison fails and its message names the label
    // that was missing.
    return QStringLiteral("(no line %1)").arg(label);
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void filesInPlace_data();
    void filesInPlace();
    void reportRuns();
    void programsFindTheirFiles_data();
    void programsFindTheirFiles();
    void desktopEntryIsValid();
    void metainfoIsValid();
    void movedTreeStillRuns();

private:
    // Prefix begins with a slash, so plain joining gives a path such as
    // "/tmp/x/opt/lumivara-test", the same place that DESTDIR and --prefix produce together during
    // the install.
    QString Root() const { return Dest.path() + Prefix; }
    QProcessEnvironment Environment() const;

    // Holds the staged tree; the folder and all in it are deleted together with the test object.
    QTemporaryDir Dest;
    // Stands in for the home folder of every program started, so that settings in the real one
    // neither affect the result nor get changed.
    QTemporaryDir Home;
};

// Starts from the environment of the test run, so that PATH and the like still reach the programs,
// and replaces only what would tie them to the user's home or screen.
QProcessEnvironment TestInstall::Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), Home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), Home.filePath(QStringLiteral("config")));
    // Qt's offscreen platform needs no window system, so the graphical programs can start on a
    // build machine without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("DISPLAY"));
    return env;
}

void TestInstall::initTestCase() {
    QVERIFY(Dest.isValid());
    QProcessEnvironment env = Environment();
    // Goes into this local copy only: the programs run later must not see DESTDIR, since they have
    // to find their files without its help.
    env.insert(QStringLiteral("DESTDIR"), Dest.path());
    // The prefix is passed without the staging folder, and cmake itself puts DESTDIR in front of
    // it. Giving Root() here would apply the folder twice.
    const TRun install = Run(QStringLiteral(LUMIVARA_CMAKE),
                             {QStringLiteral("--install"), QStringLiteral(LUMIVARA_BUILD_DIR), QStringLiteral("--prefix"), Prefix},
                             env);
    QVERIFY2(install.Finished && install.Code == 0, qPrintable(install.Out + install.Err));
}

// Paths are relative to Root(). The second column is the expected execute permission, and it is
// checked for the data files too.
void TestInstall::filesInPlace_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("executable");
    QTest::newRow("program") << "bin/Chronovital" << true;
    QTest::newRow("screen saver") << "bin/Chronovital.scr" << true;
    QTest::newRow("report tool") << "bin/chronovital-report" << true;
    QTest::newRow("database") << "share/chronovital/Chronovital.dat" << false;
    QTest::newRow("help, English") << "share/chronovital/help/Chronovital.en.html" << false;
    QTest::newRow("help, Russian") << "share/chronovital/help/Chronovital.ru.html" << false;
    QTest::newRow("help, site layout") << "share/chronovital/help/english/index.html" << false;
    QTest::newRow("XScreenSaver description") << "share/xscreensaver/config/chronovital.scr.xml" << false;
    QTest::newRow("desktop entry") << "share/applications/" + AppId + ".desktop" << false;
    QTest::newRow("metainfo") << "share/metainfo/" + AppId + ".metainfo.xml" << false;
    QTest::newRow("icon, SVG") << "share/icons/hicolor/scalable/apps/" + AppId + ".svg" << false;
    // One row for each size. The first arg() fills both places of %1, so 48 gives
    // "share/icons/hicolor/48x48/apps/", and the second puts the application id into the file
    // name.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("icon, %1 pixels").arg(size)))
            << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId) << false;
    QTest::newRow("manual, program") << "share/man/man1/Chronovital.1.gz" << false;
    QTest::newRow("manual, saver") << "share/man/man1/Chronovital.scr.1.gz" << false;
    QTest::newRow("manual, report") << "share/man/man1/chronovital-report.1.gz" << false;
    QTest::newRow("copyright") << "share/doc/chronovital/copyright" << false;
    QTest::newRow("changelog") << "share/doc/chronovital/changelog.gz" << false;
}

void TestInstall::filesInPlace() {
    QFETCH(QString, file);
    QFETCH(bool, executable);
    const QFileInfo info(Root() + QLatin1Char('/') + file);
    // An empty file counts as missing: an install step that creates the name but no content fails
    // here.
    QVERIFY2(info.isFile() && info.size() > 0, qPrintable(info.filePath()));
    // Works both ways: a program without the execute permission fails, and so does a data file
    // that has it.
    QCOMPARE(info.isExecutable(), executable);
    if (file.endsWith(QLatin1String(".png"))) {
        // Sections count from 0: in "share/icons/hicolor/48x48/apps/..." number 3 is "48x48", the
        // size that the folder promises.
        const QString size = file.section(QLatin1Char('/'), 3, 3);
        QImage picture(info.filePath());
        // A picture that cannot be decoded is a null image of 0x0, so a damaged file fails here as
        // well.
        QCOMPARE(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height()), size);
    }
}

// The moment and the language are given as arguments, so the expected text depends neither on the
// clock nor on the locale of the machine.
void TestInstall::reportRuns() {
    const TRun run = Run(Root() + QStringLiteral("/bin/chronovital-report"),
                         {QStringLiteral("--at"), QStringLiteral("2024-03-15T12:00"), QStringLiteral("--lang"),
                          QStringLiteral("en")},
                         Environment());
    QVERIFY2(run.Finished && run.Code == 0, qPrintable(run.Err));
    QVERIFY2(run.Out.contains(QLatin1String("Lungs Meridian")), qPrintable(run.Out));
}

// The label is the beginning of a line in the --help text, and the path is what must follow it,
// relative to Root().
void TestInstall::programsFindTheirFiles_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("path");
    QTest::newRow("database") << "Chronovital" << "database" << "share/chronovital/Chronovital.dat";
    QTest::newRow("help") << "Chronovital" << "help pages" << "share/chronovital/help";
    QTest::newRow("saver") << "Chronovital" << "screen saver" << "bin/Chronovital.scr";
    QTest::newRow("saver's help") << "Chronovital.scr" << "help pages" << "share/chronovital/help";
}

void TestInstall::programsFindTheirFiles() {
    QFETCH(QString, program);
    QFETCH(QString, label);
    QFETCH(QString, path);
    // From elsewhere: the working folder plays no part.
    const TRun run = Run(Root() + QStringLiteral("/bin/") + program, {QStringLiteral("--help")}, Environment());
    QVERIFY2(run.Finished && run.Code == 0, qPrintable(run.Out + run.Err));
    // The program's answer must match character for character; cleanPath only removes doubled
    // slashes and dots from the expected side.
    QCOMPARE(Line(run.Out, label), QDir::cleanPath(Root() + QLatin1Char('/') + path));
}

void TestInstall::desktopEntryIsValid() {
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // A missing validator is a failure and not a skip, so the check cannot drop out unnoticed.
    QVERIFY2(!validator.isEmpty(), "desktop-file-validate is not installed (scripts/install-deps)");
    const TRun run = Run(validator, {Root() + QStringLiteral("/share/applications/") + AppId + QStringLiteral(".desktop")},
                         Environment());
    // Any output fails the test, even with exit code 0, because the validator can print warnings
    // and hints and still report success.
    QVERIFY2(run.Finished && run.Code == 0 && run.Out.isEmpty() && run.Err.isEmpty(), qPrintable(run.Out + run.Err));
}

void TestInstall::metainfoIsValid() {
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    QVERIFY2(!validator.isEmpty(), "appstreamcli is not installed (scripts/install-deps)");
    const TRun run = Run(validator,
                         {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--pedantic"),
                          Root() + QStringLiteral("/share/metainfo/") + AppId + QStringLiteral(".metainfo.xml")},
                         Environment());
    // Only the exit code decides here, unlike for the desktop entry: appstreamcli prints a summary
    // on success too.
    QVERIFY2(run.Finished && run.Code == 0, qPrintable(run.Out + run.Err));
}

void TestInstall::movedTreeStillRuns() {
    // The whole prefix somewhere else, as a user unpacking the tree would put it.
    const QString moved = Dest.filePath(QStringLiteral("moved elsewhere"));
    // The target lies in the same temporary folder, so a plain rename is enough, and the blank in
    // its name also tries out paths with spaces.
    QVERIFY(QDir().rename(Root(), moved));
    const TRun run = Run(moved + QStringLiteral("/bin/Chronovital"), {QStringLiteral("--help")}, Environment());
    // Comes before the checks, because a failing QVERIFY2 or QCOMPARE leaves the function at once
    // and the tree would stay in the wrong place.
    QDir().rename(moved, Root());
    QVERIFY2(run.Finished && run.Code == 0, qPrintable(run.Out + run.Err));
    QCOMPARE(Line(run.Out, QStringLiteral("database")), moved + QStringLiteral("/share/chronovital/Chronovital.dat"));
    QCOMPARE(Line(run.Out, QStringLiteral("screen saver")), moved + QStringLiteral("/bin/Chronovital.scr"));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
