// The hint, cardioids and about windows as the main window hands them what they show: F8 and the
// cardioids following each refresh while visible, the hint window of the first start with its
// picture, and the hint's labels and the about window's link in the language of the settings.

#include "WindowFixture.h"

#include "app/Commands.h"
#include "canvas/qt/QtCanvas.h"
#include "platform/qt/Fonts.h"
#include "tests/Language.h"
#include "tests/PaintCounter.h"
#include "tests/dialogs/RecordingCanvas.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QUrl>
#include <QtTest>

using namespace cv;

namespace {

const TDateTime MarchDay = EncodeDateTime(2024, 3, 15, 11, 0);

QWidget* Dial(TWindowFixture& f) { return f.Cardioids.findChild<QWidget*>(QStringLiteral("PaintBoxMeridians")); }

TColor DialAt(TWindowFixture& f, int x, int y) { return FromQColor(Dial(f)->grab().toImage().pixelColor(x, y)); }

std::string FirstLabel(const TFormHint& hint) {
    TRecordingCanvas canvas(TFormHint::PictureWidth, TFormHint::PictureHeight);
    hint.ImageHintPaint(canvas);
    return canvas.Record.Texts.at(0).Text;
}

QString OpenedBySiteLink(TFormAbout& about) {
    QString opened;
    about.SetUrlOpener([&opened](const QUrl& url) { opened = url.toString(); });
    about.LabelSiteClick();
    return opened;
}

} // namespace

class TestSecondaryWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platform::EnsureTahoma(); }
    void f8ShowsTheCardioids();
    void cardioidsFollowEachRefreshWhileVisible();
    void firstStartShowsThePicture();
    void languageOfTheSettings();
};

void TestSecondaryWindows::f8ShowsTheCardioids() {
    TWindowFixture f(MarchDay, "[Chronovital]\nHint=1\n");
    f.Main.show();
    f.Main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.Main));
    QVERIFY(!f.Cardioids.isVisible());

    QTest::keyClick(&f.Main, Qt::Key_F8);
    QVERIFY(f.Cardioids.isVisible());
    QVERIFY(!f.Cardioids.isModal());
    QVERIFY(QTest::qWaitForWindowActive(&f.Cardioids));

    // A second F8 from the main window brings the same window forward.
    f.Main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.Main));
    QTest::keyClick(&f.Main, Qt::Key_F8);
    QVERIFY(f.Cardioids.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&f.Cardioids));
}

void TestSecondaryWindows::cardioidsFollowEachRefreshWhileVisible() {
    TWindowFixture f(MarchDay, "[Chronovital]\nHint=1\n");
    f.Main.show();
    TPaintCounter paints(Dial(f));

    // Hidden: a refresh does not paint it.
    f.State().UpDownHourChangingEx(true);
    QCoreApplication::processEvents();
    QCOMPARE(paints.Count, 0);

    // Shown, it shows 12:00: the hand's last pixels to the right (no cardioid reaches past 112
    // pixels from the centre), none to the left.
    f.Main.Commands().ActionCardioids->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&f.Cardioids));
    QCOMPARE(DialAt(f, 264, 150), TFormCardioids::CardioidLineColor);
    QCOMPARE(DialAt(f, 36, 150), TFormCardioids::CardioidBackColor);

    // Six hours on, the refresh repaints it with the hand down.
    QTRY_VERIFY(paints.Count > 0);
    const int before = paints.Count;
    for (int i = 0; i < 6; ++i)
        f.State().UpDownHourChangingEx(true);
    QTRY_VERIFY(paints.Count > before);
    QCOMPARE(DialAt(f, 150, 264), TFormCardioids::CardioidLineColor);
    QCOMPARE(DialAt(f, 264, 150), TFormCardioids::CardioidBackColor);
}

void TestSecondaryWindows::firstStartShowsThePicture() {
    TWindowFixture f(MarchDay);
    TFormHint* opened = nullptr;
    f.Main.SetHintOpener([&opened](TFormHint& hint) {
        opened = &hint;
        hint.show();
    });
    f.Main.show();
    f.Main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.Main));
    QTRY_COMPARE(opened, &f.Hint);
    QVERIFY(QTest::qWaitForWindowExposed(&f.Hint));

    // Its picture is the main window's (the menu bar and the header above the circles), in the
    // language of the settings.
    const QString picture = IsEnglish(f.Settings.Language()) ? QStringLiteral(":/hint/hint.en.png")
                                                             : QStringLiteral(":/hint/hint.ru.png");
    const QRect strip(0, 0, TFormHint::PictureWidth, 36);
    const QImage shown = f.Hint.findChild<QWidget*>(QStringLiteral("ImageHint"))->grab().toImage();
    QCOMPARE(shown.copy(strip).convertToFormat(QImage::Format_RGB32),
             QImage(picture).copy(strip).convertToFormat(QImage::Format_RGB32));
    // The picture fills the top of the window; the notice that the tips are not medical advice
    // stands under it, opened with it at the first start.
    QCOMPARE(f.Hint.findChild<QWidget*>(QStringLiteral("ImageHint"))->geometry(), QRect(0, 0, 644, 456));
    const auto* notice = f.Hint.findChild<QLabel*>(QStringLiteral("LabelNotice"));
    QVERIFY(notice != nullptr && notice->isVisible());
    QCOMPARE(f.Hint.size(), QSize(644, 456 + notice->height()));
}

void TestSecondaryWindows::languageOfTheSettings() {
    TWindowFixture f(MarchDay, "[Chronovital]\nHint=1\nEnglish=0\n");
    f.Main.show();
    QCOMPARE(FirstLabel(f.Hint), std::string(" Короткий совет "));
    QCOMPARE(OpenedBySiteLink(f.About), f.About.SiteAddress() + QStringLiteral("index.html"));

    f.Settings.SetLanguage(cv::TLanguage::English);
    QCOMPARE(FirstLabel(f.Hint), std::string(" Short tip "));
    QCOMPARE(OpenedBySiteLink(f.About), f.About.SiteAddress() + QStringLiteral("english/index.html"));
}

QTEST_MAIN(TestSecondaryWindows)
#include "test_secondary_windows.moc"
