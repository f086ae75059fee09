// The meridian indicators: the zone bar in the colour of the percent's zone at the zone edges,
// the meridian's colour, the short name and the percent centred, repainted when a zone colour
// changes; and the flat spacers.

#include "Pictures.h"
#include "tests/PaintCounter.h"
#include "tests/app/WindowFixture.h"

#include "canvas/Colors.h"
#include "canvas/qt/QtCanvas.h"
#include "platform/qt/Fonts.h"
#include "view/Layout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QtTest>

#include <optional>

using namespace cv;

namespace {

constexpr int BoxWidth = 55;
constexpr int BoxHeight = 40;
const TDateTime Day = EncodeDateTime(2024, 1, 1);
const TDateTime Birth = EncodeDateTime(2000, 1, 1);

// Distinct zone colours, none of them a meridian's.
constexpr TColor Good = RGBColor(1, 200, 2);
constexpr TColor Soso = RGBColor(230, 220, 3);
constexpr TColor Bad = RGBColor(210, 4, 5);

struct TShown {
    int Meridian = 0;
    TDateTime Moment = 0;
};

// The first minute from Day on at which some meridian's activity is exactly percent.
std::optional<TShown> MomentWithPercent(int percent) {
    for (int day = 0; day < 366; ++day)
        for (int i = 0; i < MeridianCount; ++i) {
            const float amplitude = Amplitude(i, DayAngle(Day + day), DayAngle(Birth));
            for (int m = 0; m < MinutesPerDay; ++m)
                if (ActivityAt(i, m, amplitude) == percent)
                    return TShown{i, Day + day + (m + 0.5) / MinutesPerDay};
        }
    return std::nullopt;
}

} // namespace

class TestIndicators : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void zoneColours_data();
    void zoneColours();
    void zoneColourChangeRepaints_data();
    void zoneColourChangeRepaints();
    void spacers();
};

void TestIndicators::initTestCase() {
    platform::EnsureTahoma();
}

void TestIndicators::zoneColours_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<TColor>("zone");

    QTest::newRow("9 bad") << 9 << Bad;
    QTest::newRow("10 50/50") << 10 << Soso;
    QTest::newRow("29 50/50") << 29 << Soso;
    QTest::newRow("30 good") << 30 << Good;
    QTest::newRow("57 good") << 57 << Good;
    QTest::newRow("70 good") << 70 << Good;
    QTest::newRow("71 50/50") << 71 << Soso;
    QTest::newRow("90 50/50") << 90 << Soso;
    QTest::newRow("91 bad") << 91 << Bad;
}

void TestIndicators::zoneColours() {
    QFETCH(int, percent);
    QFETCH(TColor, zone);
    const std::optional<TShown> shown = MomentWithPercent(percent);
    QVERIFY(shown.has_value());

    TWindowFixture f(shown->Moment, "[Chronovital]\nHint=1\nBirth=01.01.2000 00:00:00\n");
    f.Main.show();
    f.Settings.SetGood(Good);
    f.Settings.SetSoso(Soso);
    f.Settings.SetBad(Bad);
    // The meridian colour does not follow "Show meridian color".
    f.Settings.SetColors(false);
    const TMeridian meridian = f.State().GetMeridian(shown->Meridian);
    QCOMPARE(meridian.Percent, percent);

    QWidget& box = *f.Find<QWidget>(QStringLiteral("PaintBox%1").arg(shown->Meridian));
    const QImage image = Picture(box);
    QCOMPARE(image.size(), QSize(BoxWidth, BoxHeight));
    // The zone bar, x 10 .. 44, y 27 .. 39, in a grey outline.
    for (const int x : {11, 27, 43})
        for (const int y : {28, 33, 38})
            QVERIFY2(At(image, x, y) == zone, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
    QCOMPARE(At(image, 10, 33), clGray);
    QCOMPARE(At(image, 44, 33), clGray);
    QCOMPARE(At(image, 27, 27), clGray);
    QCOMPARE(At(image, 27, 39), clGray);
    // The meridian's colour around it; the box's outline on the left, top and right: the bottom
    // one falls just outside.
    QCOMPARE(At(image, 5, 33), meridian.Color);
    QCOMPARE(At(image, 49, 39), meridian.Color);
    QCOMPARE(At(image, 0, 33), clGray);
    QCOMPARE(At(image, BoxWidth - 1, 33), clGray);
    // The cream name box from x 5 to 49 at the top.
    QCOMPARE(At(image, 5, 8), clGray);
    QCOMPARE(At(image, 7, 8), clCream);
    QCOMPARE(At(image, 49, 8), clGray);

    // The short name in the box and the percent under it, both centred, each standing on the
    // baseline the font's ascent below its top: 2 for the name, Round(40 / 2.6) for the percent.
    const QFontMetrics metrics(ToQFont(FontOfSize(8)));
    const int ascent = TextCell(FontOfSize(8)).Ascent;
    const int nameBoxBottom = RowTextHeight(box) - 3;
    const struct {
        QString text;
        QRect area;
        TColor background;
        int top;
    } texts[] = {
        {QString::fromStdString(meridian.Short), QRect(11, 1, BoxWidth - 22, nameBoxBottom - 1), clCream, 2},
        {QString::number(percent) + QLatin1Char('%'),
         QRect(1, nameBoxBottom + 1, BoxWidth - 2, 26 - nameBoxBottom), meridian.Color, 15}};
    for (const auto& text : texts) {
        const int width = metrics.horizontalAdvance(text.text);
        const int left = (BoxWidth - width) / 2;
        const QRect ink = Ink(image, text.area, text.background);
        QVERIFY2(!ink.isEmpty(), qPrintable(text.text));
        QVERIFY2(std::abs(ink.left() - left) <= 2,
                 qPrintable(text.text + QStringLiteral(" from %1").arg(ink.left())));
        QVERIFY2(std::abs(ink.right() - (left + width - 1)) <= 2,
                 qPrintable(text.text + QStringLiteral(" to %1").arg(ink.right())));
        QVERIFY2(ink.bottom() == text.top + ascent - 1,
                 qPrintable(text.text + QStringLiteral(" down to %1").arg(ink.bottom())));
    }
}

void TestIndicators::zoneColourChangeRepaints_data() {
    QTest::addColumn<int>("zone"); // the view tag of the zone whose colour changes
    QTest::newRow("good") << ViewGood;
    QTest::newRow("50/50") << ViewSoSo;
    QTest::newRow("bad") << ViewBad;
}

void TestIndicators::zoneColourChangeRepaints() {
    QFETCH(int, zone);
    // The clock does not run: nothing but the settings can ask for a repaint.
    TWindowFixture f(Day, "[Chronovital]\nHint=1\n");
    f.Main.show();
    QWidget& box = *f.Find<QWidget>(QStringLiteral("PaintBox0"));
    TPaintCounter paints(&box);
    QCoreApplication::processEvents();
    paints.Count = 0;
    QCoreApplication::processEvents();
    QCOMPARE(paints.Count, 0);

    if (zone == ViewGood)
        f.Settings.SetGood(Good);
    else if (zone == ViewSoSo)
        f.Settings.SetSoso(Soso);
    else
        f.Settings.SetBad(Bad);
    QCoreApplication::processEvents();
    QVERIFY(paints.Count > 0);
}

void TestIndicators::spacers() {
    TWindowFixture f(Day, "[Chronovital]\nHint=1\n");
    f.Main.show();
    for (const char* name : {"BevelLeft", "BevelRight", "BevelRights"}) {
        const QImage image = Picture(*f.Find<QWidget>(QLatin1String(name)));
        QCOMPARE(Ink(image, image.rect(), cl3DLight), QRect());
    }
}

QTEST_MAIN(TestIndicators)
#include "test_indicators.moc"
