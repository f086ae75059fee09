// The hint window's picture as the tool renders it from the real main window: the picture's
// size, the window rendered whole and unstretched, and under each of the hint window's four
// circles the thing it names: a row's tip icon, the shown time on the ruler, a lucky point marker
// and a meridian indicator.

#include "app/hintpictures/HintPicture.h"
#include "dialogs/FormHint.h"
#include "platform/qt/Fonts.h"
#include "tests/Language.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace cv;

namespace {

QPointF Centre(const TRect& box) { return {(box.Left + box.Right) / 2.0, (box.Top + box.Bottom) / 2.0}; }

// How far the nearest of the things' centres lies from a mark's centre.
double Nearest(const QList<QRectF>& things, const TRect& mark) {
    double nearest = 1e9;
    for (const QRectF& thing : things) {
        const QPointF d = thing.center() - Centre(mark);
        nearest = std::min(nearest, std::hypot(d.x(), d.y()));
    }
    return nearest;
}

// A thing is under a circle of 40 pixels when its centre lies within half the circle's radius of
// the circle's centre: the circle then rings it, whatever the thing's size.
constexpr double Slack = 10;

} // namespace

class TestHintPicture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void marksLieOverTheirThings_data();
    void marksLieOverTheirThings();
    void theLanguagesDiffer();
};

void TestHintPicture::initTestCase() {
    QFont font(platform::EnsureTahoma());
    font.setPixelSize(13);
    QApplication::setFont(font);
}

void TestHintPicture::marksLieOverTheirThings_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("English") << true;
    QTest::newRow("Russian") << false;
}

void TestHintPicture::marksLieOverTheirThings() {
    QFETCH(bool, english);
    QString error;
    const std::optional<THintPicture> picture =
        RenderHintPicture(QStringLiteral(LUMIVARA_DB_FILE), LanguageOf(english), &error);
    QVERIFY2(picture, qPrintable(error));
    QCOMPARE(picture->Image.size(), QSize(TFormHint::PictureWidth, TFormHint::PictureHeight));
    // The window with its menu bar, 805 x 570, at 0.8: the 20-pixel slider comes out 16 x 16.
    QCOMPARE(picture->Slider.size(), QSizeF(16, 16));
    QCOMPARE(picture->RowIcons.size(), 12);
    QCOMPARE(picture->Indicators.size(), 12);
    QVERIFY(!picture->Markers.isEmpty());

    const auto& marks = TFormHint::MarkBoxes;
    const double icon = Nearest(picture->RowIcons, marks[0]);
    const double slider = Nearest({picture->Slider}, marks[1]);
    const double marker = Nearest(picture->Markers, marks[2]);
    const double indicator = Nearest(picture->Indicators, marks[3]);
    QVERIFY2(icon <= Slack, qPrintable(QStringLiteral("nearest row icon %1 pixels off the first mark").arg(icon)));
    QVERIFY2(slider <= Slack, qPrintable(QStringLiteral("the shown time %1 pixels off the second mark").arg(slider)));
    QVERIFY2(marker <= Slack, qPrintable(QStringLiteral("nearest marker %1 pixels off the third mark").arg(marker)));
    QVERIFY2(indicator <= Slack,
             qPrintable(QStringLiteral("nearest indicator %1 pixels off the fourth mark").arg(indicator)));
}

void TestHintPicture::theLanguagesDiffer() {
    const std::optional<THintPicture> english =
        RenderHintPicture(QStringLiteral(LUMIVARA_DB_FILE), cv::TLanguage::English);
    const std::optional<THintPicture> russian =
        RenderHintPicture(QStringLiteral(LUMIVARA_DB_FILE), cv::TLanguage::Russian);
    QVERIFY(english && russian);
    // The same example: the same things in the same places, in other words.
    QCOMPARE(english->Markers, russian->Markers);
    QCOMPARE(english->Slider, russian->Slider);
    QVERIFY(english->Image != russian->Image);
    // A missing database gives no picture and says so.
    QString error;
    QVERIFY(
        !RenderHintPicture(QStringLiteral("/nonexistent/Chronovital.dat"), cv::TLanguage::English, &error));
    QVERIFY(error.contains(QStringLiteral("/nonexistent/Chronovital.dat")));
}

QTEST_MAIN(TestHintPicture)
#include "test_hint_picture.moc"
