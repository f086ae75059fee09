// The periods panel, painted into an image and read where its picture puts the bars, the labels,
// the shown-time line, the rows and their names: the worked example day (1 January 2000 00:00,
// birth the same day) in the three views, a period over midnight and a meridian below 10 percent
// all day.

#include "Pictures.h"
#include "tests/ShownToolTip.h"
#include "tests/app/WindowFixture.h"

#include "canvas/Colors.h"
#include "canvas/qt/QtCanvas.h"
#include "model/ViewPeriods.h"
#include "platform/qt/Fonts.h"
#include "view/Layout.h"
#include "view/PeriodsPanel.h"
#include "view/Round.h"

#include <QFont>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QSet>
#include <QToolTip>
#include <QtTest>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace cv;

namespace {

constexpr int RowPitch = 40; // each meridian's row, from its top line to the next one's
constexpr int BarTop = 27;   // Round(40 / 1.5)
constexpr int LabelTop = 15; // Round(40 / 2.6)
constexpr int PanelWidth = 720;

const TDateTime WorkedExample = EncodeDateTime(2000, 1, 1);
// Birth and shown day in early July: meridian 11, which peaks at midnight, stays below 10 all day.
const TDateTime MidYear = EncodeDateTime(2001, 7, 2);

// A Rectangle's left and right argument: the outline is on Left and Right - 1.
struct TBar {
    int Left = 0;
    int Right = 0;
};
using TBars = QList<TBar>;

QByteArray Ini(bool colors, bool times, TDateTime birth, bool inEnglish) {
    const DateTimeParts b = DecodeDateTime(birth);
    return QStringLiteral("[Chronovital]\nHint=1\nColors=%1\nTimes=%2\nBirth=%3.%4.%5 00:00:00\nEnglish=%6\n")
        .arg(int(colors))
        .arg(int(times))
        .arg(b.Day, 2, 10, QLatin1Char('0'))
        .arg(b.Month, 2, 10, QLatin1Char('0'))
        .arg(b.Year)
        .arg(int(inEnglish))
        .toUtf8();
}

// The window showing moment, with birth on the same day at 00:00, in view viewTag.
std::unique_ptr<TWindowFixture> Window(TDateTime moment, int viewTag, bool colors = true, bool times = true,
                                       bool inEnglish = true) {
    const TDateTime day = EncodeDateTime(YearOf(moment), MonthOf(moment), DayOf(moment));
    auto f = std::make_unique<TWindowFixture>(moment, Ini(colors, times, day, inEnglish));
    f->Main.show();
    f->State().MenuItemGoodClick(viewTag);
    return f;
}

TPeriodsPanel& Panel(const TWindowFixture& f) {
    return *f.Find<TPeriodsPanel>(QStringLiteral("PanelPeriod"));
}

QImage PanelPicture(const TWindowFixture& f) {
    return Picture(Panel(f));
}

TColor ViewColor(const TWindowFixture& f, int viewTag) {
    return viewTag == ViewGood   ? f.Settings.Good()
           : viewTag == ViewSoSo ? f.Settings.Soso()
                                 : f.Settings.Bad();
}

QFont LabelFont() {
    return ToQFont(FontOfSize(8));
}

// Passes a paint handler's drawing on to a canvas unchanged, and draws each text once more on a
// white image of its own, so that a text's ink can be told apart from whatever lies under it or
// is drawn over it later.
class TTextTap final : public TCanvas {
public:
    struct TText {
        std::string Text;
        QImage Image;
        int X = 0;
        int Y = 0;
    };

    TTextTap(TCanvas& target, QSize size) : Target(target), Size(size) {}

    std::vector<TText> Texts;

    TRect ClipRect() const override { return Target.ClipRect(); }
    using TCanvas::FillRect;
    void FillRect(const TRect& rect) override {
        Sync();
        Target.FillRect(rect);
    }
    void Rectangle(int x1, int y1, int x2, int y2) override {
        Sync();
        Target.Rectangle(x1, y1, x2, y2);
    }
    void RoundRect(int x1, int y1, int x2, int y2, int rx, int ry) override {
        Sync();
        Target.RoundRect(x1, y1, x2, y2, rx, ry);
    }
    void Ellipse(int x1, int y1, int x2, int y2) override {
        Sync();
        Target.Ellipse(x1, y1, x2, y2);
    }
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
        Sync();
        Target.Arc(x1, y1, x2, y2, x3, y3, x4, y4);
    }
    TColor Pixels(int x, int y) const override { return Target.Pixels(x, y); }
    void SetPixels(int x, int y, TColor color) override { Target.SetPixels(x, y, color); }
    void TextOut(int x, int y, std::string_view text) override {
        Sync();
        Target.TextOut(x, y, text);
        QImage image(Size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            TQtCanvas alone(painter);
            alone.Font = Font;
            alone.SetBkMode(TBkMode::Transparent);
            alone.TextOut(x, y, text);
        }
        Texts.push_back({std::string(text), image, x, y});
    }
    int TextWidth(std::string_view text) const override {
        Sync();
        return Target.TextWidth(text);
    }
    int TextHeight(std::string_view text) const override {
        Sync();
        return Target.TextHeight(text);
    }

protected:
    void DrawLine(int x1, int y1, int x2, int y2) override {
        Sync();
        Target.Line(x1, y1, x2, y2);
    }

private:
    void Sync() const {
        Target.Pen = Pen;
        Target.Brush = Brush;
        Target.Font = Font;
        Target.SetBkMode(GetBkMode());
    }

    TCanvas& Target;
    QSize Size;
};

// The panel's picture painted into image, and every text it wrote.
std::vector<TTextTap::TText> PaintTapped(TPeriodsPanel& panel, QImage& image) {
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    TTextTap tap(canvas, panel.size());
    panel.PanelPeriodPaint(tap);
    return std::move(tap.Texts);
}

} // namespace

Q_DECLARE_METATYPE(TBars)

class TestPeriodsPanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void bars_data();
    void bars();
    void colourBlindBars_data();
    void colourBlindBars();
    void labels_data();
    void labels();
    void labelsInsideAndApart();
    void barsStandOutFromLookAlikeRows();
    void shownTimeLine_data();
    void shownTimeLine();
    void rows_data();
    void rows();
    void rowNames_data();
    void rowNames();
    void nameBoxToolTips_data();
    void nameBoxToolTips();
};

void TestPeriodsPanel::initTestCase() {
    platform::EnsureTahoma();
}

void TestPeriodsPanel::bars_data() {
    QTest::addColumn<TDateTime>("moment");
    QTest::addColumn<int>("viewTag");
    QTest::addColumn<int>("meridian");
    QTest::addColumn<TBars>("bars");

    // Meridian 0 of the worked example: (688, 992), (687, 993), (565, 1115), (564, 1116),
    // (356, 1324), (355, 1325), (199, 41), (198, 42); x = Round(minute / 2), halves to even.
    QTest::newRow("good: 70 to 30 falling, 30 to 70 rising")
        << WorkedExample << ViewGood << 0 << TBars{{178, 282}, {558, 662}};
    QTest::newRow("50/50: upper zone over midnight, then the lower zone")
        << WorkedExample << ViewSoSo << 0 << TBars{{100, 178}, {662, 720}, {1, 20}, {282, 344}, {496, 558}};
    QTest::newRow("bad: above 91 round the peak, below 10 round the trough")
        << WorkedExample << ViewBad << 0 << TBars{{21, 99}, {344, 496}};
    QTest::newRow("bad: below 10 all day, the whole-day bar from x 1")
        << WorkedExample << ViewBad << 5 << TBars{{1, 720}};
    QTest::newRow("50/50: below 10 all day, nothing") << WorkedExample << ViewSoSo << 5 << TBars{};
    QTest::newRow("good: below 10 all day, nothing") << WorkedExample << ViewGood << 5 << TBars{};
    QTest::newRow("view tag 2 is the bad view") << WorkedExample << 2 << 0 << TBars{{21, 99}, {344, 496}};
    QTest::newRow("bad: peak at midnight below 10, minutes 1 to 1439 at x 0 to 720")
        << MidYear << ViewBad << 11 << TBars{{0, 720}};
}

void TestPeriodsPanel::bars() {
    QFETCH(TDateTime, moment);
    QFETCH(int, viewTag);
    QFETCH(int, meridian);
    QFETCH(TBars, bars);
    const auto f = Window(moment, viewTag);
    if (moment == MidYear)
        QCOMPARE(f->State().GetPeriods()[11].Pairs[0], (TPeriodPair{1, 1439}));
    const QImage image = PanelPicture(*f);
    const TColor rowColor = f->State().GetMeridian(meridian).Color;
    const TColor barColor = ViewColor(*f, viewTag);
    const int y0 = meridian * RowPitch;

    // Across the row between the borders: an outline at both ends of each bar (grey, or black or
    // white where the bar looks like its row), the view's colour inside, the row's colour
    // everywhere else; the outline along the bar's top and bottom, unbroken under the next row's
    // name, which stays below that row's top line.
    const TColor barOutline = LookAlike(barColor, rowColor) ? ContrastingColor(rowColor) : clGray;
    for (int x = 1; x < PanelWidth - 1; ++x) {
        const auto bar =
            std::find_if(bars.begin(), bars.end(), [x](TBar b) { return x >= b.Left && x < b.Right; });
        const bool inBar = bar != bars.end();
        const bool edge = inBar && (x == bar->Left || x == bar->Right - 1);
        const TColor middle = !inBar ? rowColor : edge ? barOutline : barColor;
        const TColor outline = inBar ? barOutline : rowColor;
        QVERIFY2(At(image, x, y0 + 33) == middle, qPrintable(QStringLiteral("x %1").arg(x)));
        QVERIFY2(At(image, x, y0 + BarTop) == outline, qPrintable(QStringLiteral("top, x %1").arg(x)));
        QVERIFY2(At(image, x, y0 + RowPitch - 1) == outline,
                 qPrintable(QStringLiteral("bottom, x %1").arg(x)));
    }
}

void TestPeriodsPanel::colourBlindBars_data() {
    QTest::addColumn<int>("viewTag");
    QTest::addColumn<TBars>("bars");
    QTest::newRow("good: plain blue") << ViewGood << TBars{{178, 282}, {558, 662}};
    QTest::newRow("50/50: orange, hatched") << ViewSoSo << TBars{{100, 178}, {662, 720}, {1, 20}, {282, 344}, {496, 558}};
    QTest::newRow("bad: dark red-purple, hatched") << ViewBad << TBars{{21, 99}, {344, 496}};
}

// The zones are told apart without their colour: inside the outline every bar of the 50/50 and
// bad views carries the "/" hatch in its own colour, on the pixels where x + y is 7 modulo 8.
void TestPeriodsPanel::colourBlindBars() {
    QFETCH(int, viewTag);
    QFETCH(TBars, bars);
    const auto f = Window(WorkedExample, viewTag);
    const TColor designed = ViewColor(*f, viewTag);
    f->Settings.SetPalette(TPalette::ColourBlind);
    const TZoneLook look = ColourBlindZone(viewTag == ViewGood   ? TZone::Good
                                           : viewTag == ViewSoSo ? TZone::SoSo
                                                                 : TZone::Bad);
    QCOMPARE(look.Hatched, viewTag != ViewGood);
    const QImage image = PanelPicture(*f);
    // Below the time labels, which lie over the bars' top, and above the next row.
    for (const TBar& bar : bars)
        for (int y = BarTop + 3; y < RowPitch - 1; ++y)
            for (int x = bar.Left + 1; x < bar.Right - 1; ++x) {
                const bool hatch = look.Hatched && (x + y) % 8 == 7;
                QVERIFY2(At(image, x, y) == (hatch ? look.HatchColor : look.Color),
                         qPrintable(QStringLiteral("x %1, y %2").arg(x).arg(y)));
            }
    // The user's own colour stays in the store, and shows again with the designed palette.
    QCOMPARE(ViewColor(*f, viewTag), designed);
    f->Settings.SetPalette(TPalette::Designed);
    QCOMPARE(At(PanelPicture(*f), bars[0].Left + 1, 33), designed);
}

void TestPeriodsPanel::labels_data() {
    QTest::addColumn<int>("viewTag");
    QTest::addColumn<int>("meridian");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("leftAligned");

    QTest::newRow("start of a period, at its x") << ViewGood << 0 << 178 << "05:56" << true;
    QTest::newRow("end of a period, ending at its x") << ViewGood << 0 << 282 << "09:24" << false;
    QTest::newRow("over midnight: the start near the right edge") << ViewSoSo << 0 << 662 << "22:05" << true;
    // Its place would end at x 20, which would cut it at the left edge: it moves inside.
    QTest::newRow("over midnight: the end near the left edge, moved inside")
        << ViewSoSo << 0 << 1 << "00:41" << true;
    QTest::newRow("whole day: 00:00 at x 1") << ViewBad << 5 << 1 << "00:00" << true;
    QTest::newRow("whole day: 23:59 ending at x 720") << ViewBad << 5 << 720 << "23:59" << false;
}

void TestPeriodsPanel::labels() {
    QFETCH(int, viewTag);
    QFETCH(int, meridian);
    QFETCH(int, x);
    QFETCH(QString, text);
    QFETCH(bool, leftAligned);
    const int width = QFontMetrics(LabelFont()).horizontalAdvance(text);
    const int left = leftAligned ? x : x - width;
    const int y0 = meridian * RowPitch;
    // Between the name box's lower edge and the bars; the right border is left out.
    const QRect area = QRect(left, y0 + 17, width, BarTop - 17) & QRect(1, 0, PanelWidth - 2, 480);

    for (const bool times : {true, false}) {
        const auto f = Window(WorkedExample, viewTag, true, times);
        const QImage image = PanelPicture(*f);
        const QRect ink = Ink(image, area, f->State().GetMeridian(meridian).Color);
        QCOMPARE(ink.isEmpty(), !times);
        if (times) {
            // The text fills its place: it does not start late nor stop early.
            QVERIFY2(ink.left() - std::max(left, area.left()) <= 2,
                     qPrintable(QStringLiteral("ink from %1").arg(ink.left())));
            QVERIFY2(left + width - 1 - ink.right() <= 2 || ink.right() == area.right(),
                     qPrintable(QStringLiteral("ink to %1").arg(ink.right())));
            // The digits stand on the baseline, the font's ascent below the label's top.
            QCOMPARE(ink.bottom(), y0 + LabelTop + TextCell(FontOfSize(8)).Ascent - 1);
        }
    }
}

// Through a year of days and the three views: every label lies whole inside the panel, no two
// labels of a row run into each other, and each bar's times, drawn or left out, are in the tip of
// the row's label band.
void TestPeriodsPanel::labelsInsideAndApart() {
    const QFontMetrics metrics(LabelFont());
    int leftOut = 0;
    for (int day = 0; day < 365; day += 23) {
        for (const int view : {ViewGood, ViewSoSo, ViewBad}) {
            const auto f = Window(IncDay(MidYear, day) + 0.3, view);
            TPeriodsPanel& panel = Panel(*f);
            QImage image(panel.size(), QImage::Format_RGB32);
            const std::vector<TTextTap::TText> texts = PaintTapped(panel, image);
            for (int i = 0; i < MeridianCount; ++i) {
                const int y = i * RowPitch + LabelTop;
                QList<QPair<int, int>> spans;
                QStringList drawn;
                for (const TTextTap::TText& t : texts) {
                    if (t.Y != y)
                        continue;
                    const QString text = QString::fromStdString(t.Text);
                    const int right = t.X + metrics.horizontalAdvance(text);
                    const QString where = QStringLiteral("day %1 view %2 row %3 %4 at %5")
                                              .arg(day)
                                              .arg(view)
                                              .arg(i)
                                              .arg(text)
                                              .arg(t.X);
                    QVERIFY2(t.X >= 1 && right <= PanelWidth - 1, qPrintable(where));
                    for (const auto& [l, r] : spans)
                        QVERIFY2(t.X >= r || right <= l, qPrintable(where));
                    spans.append({t.X, right});
                    drawn << text;
                }
                const QPoint band(360, i * RowPitch + (LabelTop + BarTop) / 2);
                QHelpEvent event(QEvent::ToolTip, band, panel.mapToGlobal(band));
                QApplication::sendEvent(&panel, &event);
                const std::vector<TPeriod> periods =
                    ViewPeriods(f->State().GetPeriods()[std::size_t(i)], view);
                QStringList times;
                for (const TPeriod& p : periods)
                    times << QString::fromStdString(MinuteText(p.WholeDay ? 0 : p.Start)) +
                                 QStringLiteral("\u2013") +
                                 QString::fromStdString(MinuteText(p.WholeDay ? 1439 : p.End));
                if (!periods.empty()) {
                    QVERIFY(QToolTip::isVisible());
                    QCOMPARE(ShownToolTip(QToolTip::text()), times.join(QStringLiteral(", ")));
                }
                QToolTip::hideText();
                leftOut += 2 * int(periods.size()) - int(drawn.size());
            }
        }
    }
    // The days chosen do have labels with no room.
    QVERIFY(leftOut > 0);
}

// The default colours put red bad bars on the red row and yellow 50/50 bars on the yellow one:
// those bars get a white or black outline, whichever stands out from the row; bars of other colours keep the
// grey one, and no pixel inside a bar changes.
void TestPeriodsPanel::barsStandOutFromLookAlikeRows() {
    QVERIFY(LookAlike(RGBColor(255, 0, 0), RGBColor(255, 15, 15)));
    QVERIFY(LookAlike(RGBColor(255, 255, 0), RGBColor(255, 255, 102)));
    QVERIFY(!LookAlike(RGBColor(0, 128, 0), RGBColor(255, 255, 102)));
    QCOMPARE(ContrastingColor(RGBColor(255, 15, 15)), clWhite);
    QCOMPARE(ContrastingColor(RGBColor(255, 255, 102)), clBlack);

    for (const int view : {ViewBad, ViewSoSo, ViewGood}) {
        const auto f = Window(WorkedExample, view);
        const QImage image = PanelPicture(*f);
        const TColor bar = ViewColor(*f, view);
        int outlined = 0;
        for (int i = 0; i < MeridianCount; ++i) {
            const TColor row = f->State().GetMeridian(i).Color;
            const int y = i * RowPitch + BarTop;
            for (const TPeriod& p : ViewPeriods(f->State().GetPeriods()[std::size_t(i)], view)) {
                // A whole day's bar starts at the panel's left edge; one over midnight is read at
                // its piece from the start to the right edge.
                const int dayEnd = Round(static_cast<long double>(MinutesPerDay) * MinuteScale);
                const int left = p.WholeDay ? 1 : Round(static_cast<long double>(p.Start) * MinuteScale);
                const int right = p.WholeDay || p.Start > p.End
                                      ? dayEnd
                                      : Round(static_cast<long double>(p.End) * MinuteScale);
                if (right - left < 3)
                    continue;
                const TColor expected = LookAlike(bar, row) ? ContrastingColor(row) : clGray;
                QCOMPARE(At(image, left, y + 3), expected);
                QCOMPARE(At(image, left + 1, y + 3), bar);
                outlined += expected != clGray;
            }
        }
        // Red on the red row and yellow on the yellow one; green on no row like it.
        QCOMPARE(outlined > 0, view != ViewGood);
    }
}

void TestPeriodsPanel::shownTimeLine_data() {
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("x");

    QTest::newRow("03:19, 99.5 rounds to 100") << 199 << 100;
    QTest::newRow("03:21, 100.5 rounds to 100") << 201 << 100;
    QTest::newRow("08:19 over the good bar of meridian 0") << 499 << 250;
    QTest::newRow("08:23, 251.5 rounds to 252") << 503 << 252;
    QTest::newRow("23:57, 718.5 rounds to 718") << 1437 << 718;
}

void TestPeriodsPanel::shownTimeLine() {
    QFETCH(int, minute);
    QFETCH(int, x);
    // Seconds do not move the line; without the labels only bars lie under it.
    const auto f = Window(WorkedExample + minute / 1440.0 + 20.0 / 86400, ViewGood, true, false);
    QCOMPARE(MinuteOfTheDay(f->State().GetCurrentDate()), minute);
    const QImage image = PanelPicture(*f);
    const int nameBoxBottom = RowTextHeight(Panel(*f)) - 2;
    const bool underNameBox = x >= 200 && x < PanelWidth - 200;

    for (int i = 0; i < MeridianCount; ++i) {
        const int y0 = i * RowPitch;
        // Dotted 3 on, 3 off from the row's top; the separator covers the first pixel and the name
        // box the pixels it spans.
        for (int k = underNameBox ? nameBoxBottom : 1; k < RowPitch; ++k) {
            const bool on = k % 6 < 3;
            QVERIFY2((At(image, x, y0 + k) == clBlack) == on,
                     qPrintable(QStringLiteral("row %1, y %2").arg(i).arg(k)));
            QVERIFY2(At(image, x - 1, y0 + k) != clBlack || k < BarTop,
                     qPrintable(QStringLiteral("left of it, row %1, y %2").arg(i).arg(k)));
        }
    }
    // Drawn over the bars: the good bar of meridian 0 runs from x 178 to 281.
    if (x > 178 && x < 281) {
        QCOMPARE(At(image, x, 31), clBlack);
        QCOMPARE(At(image, x, 33), f->Settings.Good());
    }
}

void TestPeriodsPanel::rows_data() {
    QTest::addColumn<bool>("colors");
    QTest::newRow("meridian colours") << true;
    QTest::newRow("cream") << false;
}

void TestPeriodsPanel::rows() {
    QFETCH(bool, colors);
    const auto f = Window(WorkedExample, ViewGood, colors, false);
    const QImage image = PanelPicture(*f);
    for (int i = 0; i < MeridianCount; ++i) {
        const int y0 = i * RowPitch;
        const TColor row = colors ? f->State().GetMeridian(i).Color : clCream;
        // The outline at x 1 has the row's colour too.
        for (const int x : {1, 3, 150, 600, 718})
            QVERIFY2(At(image, x, y0 + 20) == row, qPrintable(QStringLiteral("row %1, x %2").arg(i).arg(x)));
        QCOMPARE(At(image, 600, y0), clGray);
        QCOMPARE(At(image, 0, y0 + 20), clGray);
        QCOMPARE(At(image, PanelWidth - 1, y0 + 20), clGray);
        // The name box: grey outline, button face inside, left of its text.
        QCOMPARE(At(image, 200, y0 + 8), clGray);
        QCOMPARE(At(image, 203, y0 + 8), clBtnFace);
        QCOMPARE(At(image, PanelWidth - 201, y0 + 8), clGray);
    }
    // The rows and the borders cover the whole panel.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2(At(image, x, y) != Unpainted, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
}

void TestPeriodsPanel::rowNames_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("English") << true;
    QTest::newRow("Russian") << false;
}

void TestPeriodsPanel::rowNames() {
    QFETCH(bool, english);
    // Without the period labels the names are the only texts of the picture.
    const auto f = Window(WorkedExample, ViewGood, true, false, english);
    TPeriodsPanel& panel = Panel(*f);
    QImage image(panel.size(), QImage::Format_RGB32);
    image.fill(ToQColor(Unpainted));
    const std::vector<TTextTap::TText> texts = PaintTapped(panel, image);
    // The handler painted through the tap is the panel's own picture.
    QCOMPARE(image, PanelPicture(*f));
    QCOMPARE(texts.size(), std::size_t(MeridianCount));

    // The name box spans the rows y0 .. y0 + RowTextHeight - 3 between x 200 and PanelWidth - 201,
    // its outline on the outermost pixels; the name's cell starts a pixel above the row's top
    // line, and the text stands on the baseline the font's ascent below that.
    const int boxHeight = RowTextHeight(panel) - 2;
    const TTextCell cell = TextCell(FontOfSize(10));
    for (int i = 0; i < MeridianCount; ++i) {
        const int y0 = i * RowPitch;
        const std::string& text = texts[static_cast<std::size_t>(i)].Text;
        const QImage& alone = texts[static_cast<std::size_t>(i)].Image;
        QCOMPARE(QString::fromStdString(text), QString::fromStdString(f->State().GetMeridian(i).Hint));
        const QRect ink = Ink(alone, alone.rect(), clWhite);
        const QString where = QStringLiteral("row %1: ink x %2 .. %3, y0 + %4 .. %5; box y0 .. y0 + %6")
                                  .arg(i)
                                  .arg(ink.left())
                                  .arg(ink.right())
                                  .arg(ink.top() - y0)
                                  .arg(ink.bottom() - y0)
                                  .arg(boxHeight - 1);
        QVERIFY2(!ink.isEmpty(), qPrintable(where));
        // In its cell, down to the baseline.
        QVERIFY2(ink.bottom() >= y0 - 1 + cell.Ascent - 1, qPrintable(where));
        QVERIFY2(ink.bottom() <= y0 - 1 + cell.Height - 1, qPrintable(where));
        // Below the row's top line, which would cover it, and so clear of the row above; inside
        // the box from side to side and down to its lower edge.
        QVERIFY2(ink.top() >= y0 + 1, qPrintable(where));
        QVERIFY2(ink.left() > 200 && ink.right() < PanelWidth - 201, qPrintable(where));
        QVERIFY2(ink.bottom() <= y0 + boxHeight - 1, qPrintable(where));
    }
}

void TestPeriodsPanel::nameBoxToolTips_data() {
    rowNames_data();
}

// Each name box's tool tip is its meridian's description; beside the box and below it, on the
// bars, the panel has none.
void TestPeriodsPanel::nameBoxToolTips() {
    QFETCH(bool, english);
    const auto f = Window(WorkedExample, ViewGood, true, false, english);
    TPeriodsPanel& panel = Panel(*f);
    const int boxHeight = RowTextHeight(panel) - 2;
    const auto hover = [&panel](QPoint pos) {
        QHelpEvent event(QEvent::ToolTip, pos, panel.mapToGlobal(pos));
        QApplication::sendEvent(&panel, &event);
    };

    // The tip of the row before may still be on its way out (Windows hides it after a delay).
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    for (const QPoint outside : {QPoint(199, 5), QPoint(PanelWidth - 200, 5), QPoint(360, boxHeight + 1),
                                 QPoint(360, RowPitch + BarTop + 5)}) {
        hover(outside);
        QVERIFY2(!QToolTip::isVisible(), qPrintable(QStringLiteral("%1,%2").arg(outside.x()).arg(outside.y())));
    }
    QStringList tips;
    for (int i = 0; i < MeridianCount; ++i) {
        const int y0 = i * RowPitch;
        const QString descript = QString::fromStdString(f->State().GetMeridian(i).Descript);
        QVERIFY(!descript.isEmpty());
        for (const QPoint inside : {QPoint(200, y0), QPoint(PanelWidth - 201, y0 + boxHeight - 1)}) {
            hover(inside);
            QVERIFY(QToolTip::isVisible());
            QCOMPARE(ShownToolTip(QToolTip::text()), descript);
        }
        tips << QToolTip::text();
    }
    QCOMPARE(QSet<QString>(tips.begin(), tips.end()).size(), MeridianCount);
    QToolTip::hideText();
}

QTEST_MAIN(TestPeriodsPanel)
#include "test_periods_panel.moc"
