// The about window: the version of the program's file, the site link in both languages (a web
// address and, by default, the help pages shipped with the program), the e-mail line, Escape.

#include "platform/qt/Fonts.h"
#include "settings/SettingsStore.h"
#include "dialogs/FormAbout.h"
#include "tests/Language.h"

#include <QFile>
#include <QLabel>
#include <QUrl>
#include <QtTest>

using namespace cv;

namespace {

// Looks through all descendants by object name and gives null when none matches. Callers use the
// pointer at once, so a label renamed in the form crashes the test instead of failing a
// comparison.
QLabel* Label(const TFormAbout& about, const char* name) { return about.findChild<QLabel*>(QLatin1String(name)); }

// Clicks the link and answers what was asked to open.
QList<QUrl> Click(TFormAbout& about) {
    QList<QUrl> opened;
    about.SetUrlOpener([&opened](const QUrl& url) { opened << url; });
    QLabel* site = Label(about, "LabelSite");
    // The click is delivered before mouseClick returns and the list is read right after, so the
    // form has to call the opener while it handles the click; a queued call would leave the list
    // empty.
    QTest::mouseClick(site, Qt::LeftButton, {}, site->rect().center());
    return opened;
}

} // namespace

// Slots run in the order declared, and one ending in _data only supplies rows to its namesake. A
// slot that needs a form builds its own, so no window state passes between tests.
class TestFormAbout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platform::EnsureTahoma(); }
    void versionOfTheProgramFile();
    void versionShownWithTheWindow();
    void webSite_data();
    void webSite();
    void helpPagesByDefault_data();
    void helpPagesByDefault();
    void emailOnlyWhenThere();
    void controls();
    void escapeCloses();
};

// The path is the running test's own, so its build has to carry the version in the literal.
void TestFormAbout::versionOfTheProgramFile() {
    // The program's version, 2.0.0.1: the file's version resource on Windows, the build's elsewhere.
    QCOMPARE(TFormAbout::VersionText(QCoreApplication::applicationFilePath()), QStringLiteral("2.0.0.1"));
}

void TestFormAbout::versionShownWithTheWindow() {
    TFormAbout about;
    // Read before show(): the placeholder proves that the version is filled in by showing the
    // window, not by the constructor.
    QCOMPARE(Label(about, "LabelVersion")->text(), QStringLiteral("Ver"));
    about.show();
    QCOMPARE(Label(about, "LabelVersion")->text(), QStringLiteral("2.0.0.1"));
}

void TestFormAbout::webSite_data() {
    QTest::addColumn<QString>("site");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("shown");
    // The expected address is the site, then "english/" for English only, then "index.html"; the
    // label shows just the host.
    const QString site = QStringLiteral("https://www.example.org/chronovital/");
    QTest::newRow("English") << site << true << QStringLiteral("https://www.example.org/chronovital/english/index.html")
                             << QStringLiteral("www.example.org");
    QTest::newRow("Russian") << site << false << QStringLiteral("https://www.example.org/chronovital/index.html")
                             << QStringLiteral("www.example.org");
    QTest::newRow("site at the root") << QStringLiteral("http://example.net/") << false
                                      << QStringLiteral("http://example.net/index.html")
                                      << QStringLiteral("example.net");
}

void TestFormAbout::webSite() {
    QFETCH(QString, site);
    QFETCH(bool, english);
    QFETCH(QString, opened);
    QFETCH(QString, shown);
    // Declared before the form and so destroyed after it: the form still reads this object when
    // the language changes below.
    TSettingsStore settings;
    settings.SetLanguage(LanguageOf(english));
    TFormAbout about;
    about.SetSettings(settings);
    about.SetSiteAddress(site);
    about.show();
    QCOMPARE(Label(about, "LabelSite")->text(), shown);
    // Comparing whole lists also checks that one click opens one address.
    QCOMPARE(Click(about), QList<QUrl>{QUrl(opened)});

    // The language is the one at the moment of the click.
    settings.SetLanguage(LanguageOf(!english));
    const QList<QUrl> again = Click(about);
    QCOMPARE(again.size(), 1);
    // In the "English" row the setting is now Russian, so contains() gives false, equal to !true.
    QCOMPARE(again[0].toString().contains(QStringLiteral("/english/")), !english);
}

void TestFormAbout::helpPagesByDefault_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << true << QStringLiteral("<html lang=\"en\">");
    QTest::newRow("Russian") << false << QStringLiteral("<html lang=\"ru\">");
}

void TestFormAbout::helpPagesByDefault() {
    QFETCH(bool, english);
    QFETCH(QString, language);
    TSettingsStore settings;
    settings.SetLanguage(LanguageOf(english));
    TFormAbout about;
    about.SetSettings(settings);
    // No address was set here, so this is the default one. The skip ends only the current row.
    if (!QUrl(about.SiteAddress()).isLocalFile())
        QSKIP("this build names a web site");
    QCOMPARE(Label(about, "LabelSite")->text(), QStringLiteral("Lumivara"));

    // The pages the build puts beside the program, in the language of the setting.
    const QList<QUrl> opened = Click(about);
    // A failed check leaves the function, so opened[0] is never read from an empty list.
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened[0].isLocalFile());
    QFile page(opened[0].toLocalFile());
    QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
    QVERIFY(QString::fromUtf8(page.readAll()).contains(language));
}

void TestFormAbout::emailOnlyWhenThere() {
    TFormAbout about;
    about.SetEmail(QString());
    // A child of a hidden window is never visible, so without show() the next check would prove
    // nothing.
    about.show();
    QLabel* email = Label(about, "Label1");
    QVERIFY(!email->isVisible());

    // QRect::right() is the last column inside: a label 430 wide at x 120 ends at 549, so the
    // window needs 549 + 1 + 10 = 560.
    const QString address = QStringLiteral("someone.with.a.rather.long.name@example.org");
    about.SetEmail(address);
    QVERIFY(email->isVisible());
    QCOMPARE(email->text(), address);
    QCOMPARE(email->pos(), QPoint(120, 165));
    // The window grows to hold it, with its border of 10 pixels.
    QVERIFY(about.width() >= email->geometry().right() + 1 + 10);
}

void TestFormAbout::controls() {
    TFormAbout about;
    about.show();
    const QLabel* logo = Label(about, "Image1");
    QCOMPARE(logo->geometry(), QRect(10, 10, 96, 96));
    QCOMPARE(logo->pixmap().size(), QSize(96, 96));
    QCOMPARE(Label(about, "LabelTitle")->text(), QStringLiteral("Lumivara"));
    QCOMPARE(Label(about, "LabelTitle")->pos(), QPoint(120, 15));
    QCOMPARE(Label(about, "LabelVersion")->pos(), QPoint(120, 140));
    const QLabel* site = Label(about, "LabelSite");
    QCOMPARE(site->pos(), QPoint(120, 190));
    QVERIFY(site->font().underline());
    QCOMPARE(site->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(site->cursor().shape(), Qt::PointingHandCursor);
    // Under it, the last line: the advice is lore, not a doctor's.
    const QLabel* notice = Label(about, "LabelNotice");
    QCOMPARE(notice->pos(), QPoint(120, 215));
    QCOMPARE(notice->text(), QStringLiteral("Traditional lore, not medical advice."));
    // Exact, unlike the width: a notice 16 high at y 215 has its bottom at 230, giving 241.
    QCOMPARE(about.height(), notice->geometry().bottom() + 1 + 10);
}

void TestFormAbout::escapeCloses() {
    TFormAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Sent to the window itself, whichever child has the focus.
    QTest::keyClick(&about, Qt::Key_Escape);
    QVERIFY(!about.isVisible());
}

QTEST_MAIN(TestFormAbout)
#include "test_form_about.moc"
