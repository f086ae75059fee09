// The numbers of the screen saver's frame: the worked example of the picture (discs, advice,
// rings), the thresholds at midnight, the texts in the middle and the corners, the stars and the
// preview frame.

#include "FramePixels.h"

#include "model/ActivityModel.h"
#include "saver/SaverFrame.h"

#include <QTest>

#include <cmath>
#include <set>
#include <utility>

using namespace cv;
using namespace cv::saver;

namespace {

const TDateTime Midnight2000 = EncodeDateTime(2000, 1, 1);

TFrameInput WorkedExample(int width = 1024, int height = 768) {
    TFrameInput input;
    input.Settings = TSaverSettings{cv::TLanguage::English, false, "Anna", Midnight2000};
    input.Now = Midnight2000;
    input.Width = width;
    input.Height = height;
    input.SiteText = "LUMIVARA";
    return input;
}

int At(int hour, int minute) {
    return hour * 60 + minute;
}

} // namespace

class TestSaverFrame : public QObject {
    Q_OBJECT
private slots:
    void workedExampleDiscs();
    void workedExampleRings();
    void discsAtTheirPeakHours();
    void thresholdAtMidnightIsNotFound();
    void ringsFromPairs_data();
    void ringsFromPairs();
    void middleAndCornerTexts_data();
    void middleAndCornerTexts();
    void stars_data();
    void stars();
    void starsMoveEveryFrame();
    void previewHasOnlyTheDial();
};

void TestSaverFrame::workedExampleDiscs() {
    const TFrame f = ComputeFrame(WorkedExample());
    QCOMPARE(f.Cx, 512);
    QCOMPARE(f.Cy, 384);
    for (int i = 0; i < MeridianCount; ++i) {
        const TDisc& d = f.Discs[static_cast<std::size_t>(i)];
        const int expected = test::WorkedExamplePercents[static_cast<std::size_t>(i)];
        QCOMPARE(d.Meridian, i);
        QCOMPARE(d.Percent, expected);
        QCOMPARE(d.ZoneColor, test::ZoneOf(expected));
        // Only meridians 1 (56%) and 9 (55%) lie in their good zone and show the advice text.
        QCOMPARE(d.ShowsAdviceText, i == 1 || i == 9);
        QCOMPARE(d.TextsLeft, !(i >= 3 && i <= 7));
    }
    QCOMPARE(f.HandMinute, 0);
}

void TestSaverFrame::workedExampleRings() {
    const TFrame f = ComputeFrame(WorkedExample());
    // Each arc runs back in time from its start to its end: the rise before the peak, the fall after it.
    QCOMPARE(f.Arcs[0], (std::vector<TRingArc>{{At(22, 4), At(18, 36)}, {At(9, 24), At(5, 56)}}));
    QCOMPARE(f.Arcs[1], (std::vector<TRingArc>{{At(2, 4), At(21, 13)}, {At(10, 47), At(5, 56)}}));
    QCOMPARE(f.Arcs[2], (std::vector<TRingArc>{{At(11, 18), At(0, 42)}}));
    QCOMPARE(f.Arcs[8], (std::vector<TRingArc>{{At(23, 8), At(12, 52)}}));
    for (int i = 3; i <= 7; ++i)
        QVERIFY2(f.Arcs[static_cast<std::size_t>(i)].empty(), qPrintable(QString::number(i)));
    // The pairs behind them: pair 3 the last minute at 30, pair 4 the first at 70, each with its mirror.
    QCOMPARE(f.Pair3[0], (TPeriodPair{At(9, 24), At(18, 36)}));
    QCOMPARE(f.Pair4[0], (TPeriodPair{At(5, 56), At(22, 4)}));
    QCOMPARE(f.Pair4[2], (TPeriodPair{0, 0}));
    // The amplitudes are the model's for the two day angles, 2 pi / 366 each.
    const float angle = static_cast<float>(2 * std::numbers::pi_v<long double> / 366);
    for (int i = 0; i < MeridianCount; ++i)
        QCOMPARE(f.Amplitudes[static_cast<std::size_t>(i)], Amplitude(i, angle, angle));
}

void TestSaverFrame::discsAtTheirPeakHours() {
    const TFrame f = ComputeFrame(WorkedExample(800, 600));
    // The Liver (peak 00:00) at the left, the Stomach (06:00) at the top, the Small Intestine
    // (12:00) at the right, the Pericardium (18:00) at the bottom.
    QCOMPARE(f.Discs[11].Centre, (TDialPoint{400 - 290, 300}));
    QCOMPARE(f.Discs[2].Centre, (TDialPoint{400, 300 - 290}));
    QCOMPARE(f.Discs[5].Centre, (TDialPoint{400 + 290, 300}));
    QCOMPARE(f.Discs[8].Centre, (TDialPoint{400, 300 + 290}));
    // Meridian 0 at 02:00: 30 degrees above the left.
    QCOMPARE(f.Discs[0].Centre, (TDialPoint{400 - static_cast<int>(290 * std::sqrt(3.0L) / 2), 300 - 145}));
}

void TestSaverFrame::thresholdAtMidnightIsNotFound() {
    // The Liver peaks at 00:00. An amplitude just over 1.4 gives exactly 70 at the peak minute and
    // 69 a minute later: the first minute at 70 is 00:00, which the scan stores as 0, "not found";
    // the ring is drawn as for a meridian that never reaches 70: one arc over the time at 30 or more.
    const float amplitude = std::nextafter(1.4f, 2.0f);
    QCOMPARE(ActivityAt(11, 0, amplitude), 70);
    QCOMPARE(ActivityAt(11, 1, amplitude), 69);
    const TPeriodBounds bounds = ComputePeriodBounds(11, amplitude);
    QCOMPARE(bounds.Pairs[4], (TPeriodPair{0, 0}));
    QVERIFY(bounds.Pairs[3].From > 0);
    const std::vector<TRingArc> arcs = RingArcs(bounds.Pairs[3], bounds.Pairs[4]);
    QCOMPARE(arcs, (std::vector<TRingArc>{{bounds.Pairs[3].From, bounds.Pairs[3].To}}));
}

void TestSaverFrame::ringsFromPairs_data() {
    QTest::addColumn<int>("from3");
    QTest::addColumn<int>("to3");
    QTest::addColumn<int>("from4");
    QTest::addColumn<int>("to4");
    QTest::addColumn<int>("arcs");
    QTest::newRow("reaches 70: two arcs") << 600 << 240 << 500 << 340 << 2;
    QTest::newRow("reaches only 30: one arc") << 600 << 240 << 0 << 0 << 1;
    QTest::newRow("never 30: no arc") << 0 << 0 << 0 << 0 << 0;
    // The fall through 30 at 00:00 is "not found" as well: with no 70 there is no ring.
    QTest::newRow("30 at midnight, no 70") << 0 << 960 << 0 << 0 << 0;
}

void TestSaverFrame::ringsFromPairs() {
    QFETCH(int, from3);
    QFETCH(int, to3);
    QFETCH(int, from4);
    QFETCH(int, to4);
    QFETCH(int, arcs);
    QCOMPARE(static_cast<int>(RingArcs({from3, to3}, {from4, to4}).size()), arcs);
}

void TestSaverFrame::middleAndCornerTexts_data() {
    QTest::addColumn<bool>("rus");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("title");

    QTest::newRow("English") << false << "17 Sen 2024"
                             << "Close - any key"
                             << "LUMIVARA";
    QTest::newRow("Russian") << true << "17 Сен 2024"
                             << "Закрыть - любая клавиша"
                             << "ЛЮМИВАРА";
}

void TestSaverFrame::middleAndCornerTexts() {
    QFETCH(bool, rus);
    QFETCH(QString, date);
    QFETCH(QString, close);
    QFETCH(QString, title);
    TFrameInput input = WorkedExample();
    input.Settings = TSaverSettings{rus ? cv::TLanguage::Russian : cv::TLanguage::English, false, "Анна",
                                    EncodeDateTime(1985, 3, 7, 14, 30, 59)};
    input.Now = EncodeDateTime(2024, 9, 17, 5, 7, 42);
    input.TimeSeparator.assign(1, '.');
    const TFrame f = ComputeFrame(input);
    QCOMPARE(QString::fromStdString(f.DateText), date);
    QCOMPARE(QString::fromStdString(f.TimeText), QStringLiteral("05.07"));
    QCOMPARE(QString::fromStdString(f.CloseText), close);
    QCOMPARE(QString::fromStdString(f.UserText), QStringLiteral("Анна, 07.03.1985 14.30"));
    // Without a web site the corner names the product in the picture's language, as the title.
    QCOMPARE(QString::fromStdString(f.SiteText), title);
    QCOMPARE(QString::fromStdString(f.TitleText), title);
    input.SiteText = "EXAMPLE.ORG";
    QCOMPARE(QString::fromStdString(ComputeFrame(input).SiteText), QStringLiteral("EXAMPLE.ORG"));
    QCOMPARE(f.HandMinute, 5 * 60 + 7);
}

void TestSaverFrame::stars_data() {
    QTest::addColumn<bool>("star");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<int>("count");
    QTest::newRow("on") << true << false << 21;
    QTest::newRow("off") << false << false << 0;
    QTest::newRow("on, but in preview") << true << true << 0;
}

void TestSaverFrame::stars() {
    QFETCH(bool, star);
    QFETCH(bool, preview);
    QFETCH(int, count);
    TFrameInput input = WorkedExample(640, 480);
    input.Settings.Star = star;
    input.Preview = preview;
    const TFrame f = ComputeFrame(input);
    QCOMPARE(static_cast<int>(f.Stars.size()), count);
    for (const TDialPoint& s : f.Stars)
        QVERIFY(s.X >= 0 && s.X < 640 && s.Y >= 0 && s.Y < 480);
}

void TestSaverFrame::starsMoveEveryFrame() {
    TFrameInput input = WorkedExample();
    input.Settings.Star = true;
    std::set<std::vector<std::pair<int, int>>> skies;
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        input.StarSeed = seed;
        std::vector<std::pair<int, int>> sky;
        for (const TDialPoint& s : ComputeFrame(input).Stars)
            sky.emplace_back(s.X, s.Y);
        skies.insert(sky);
    }
    QCOMPARE(skies.size(), std::size_t(5));
}

void TestSaverFrame::previewHasOnlyTheDial() {
    TFrameInput input = WorkedExample(152, 112);
    input.Preview = true;
    input.Settings.Star = true;
    const TFrame f = ComputeFrame(input);
    QVERIFY(f.Preview);
    QCOMPARE(f.Cx, 76);
    QCOMPARE(f.Cy, 56);
    QVERIFY(f.Stars.empty());
    for (const auto& arcs : f.Arcs)
        QVERIFY(arcs.empty());
    QVERIFY(f.DateText.empty() && f.TimeText.empty() && f.CloseText.empty() && f.UserText.empty() &&
            f.SiteText.empty());
    // The one word of the pane: the product, in the language of the settings.
    QCOMPARE(QString::fromStdString(f.TitleText), QStringLiteral("LUMIVARA"));
    input.Settings.Language = cv::TLanguage::Russian;
    QCOMPARE(QString::fromStdString(ComputeFrame(input).TitleText), QStringLiteral("ЛЮМИВАРА"));
}

QTEST_APPLESS_MAIN(TestSaverFrame)
#include "test_saver_frame.moc"
