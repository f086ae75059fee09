#include "view/PeriodsPanel.h"

#include "canvas/qt/QtCanvas.h"
#include "model/ShownState.h"
#include "model/ViewPeriods.h"
#include "platform/qt/PlainText.h"
#include "settings/SettingsStore.h"
#include "view/ImageList.h"
#include "view/Layout.h"
#include "view/PointMarkers.h"
#include "view/Round.h"

#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QToolTip>

#include <algorithm>
#include <utility>
#include <vector>

namespace cv {

namespace {

// The name box stands this far in from either side of the row.
constexpr int NameBoxInset = 200;

// Where the bars and labels of one row go, and how minutes map to x.
struct TPeriodRow {
    int Top = 0;      // y0
    int BarTop = 0;   // y0 + b
    int Bottom = 0;   // y0 + h
    int LabelTop = 0; // y0 + l
    int Width = 0;
    bool Times = false;

    int X(int minute) const { return Round(static_cast<long double>(minute) * MinuteScale); }
};

// A time label of a bar: where its text starts, and the text.
struct TLabel {
    int X = 0;
    std::string Text;
};

// A start label left-aligned at its x, an end label right-aligned at its x.
void AddLabels(TCanvas& canvas, std::vector<TLabel>& labels, int startX, const std::string& start, int endX,
               const std::string& end) {
    labels.push_back({startX, start});
    labels.push_back({endX - canvas.TextWidth(end), end});
}

void DrawPeriod(TCanvas& canvas, const TPeriodRow& row, const TPeriod& period, std::vector<TLabel>& labels) {
    if (period.WholeDay) {
        canvas.Rectangle(1, row.BarTop, row.Width, row.Bottom);
        AddLabels(canvas, labels, 1, "00:00", Round(MinutesPerDay * static_cast<long double>(MinuteScale)),
                  "23:59");
        return;
    }
    const int S = period.Start;
    const int E = period.End;
    if (S > E) {
        // Over midnight: from the start to the right edge, and from the left edge to the end.
        canvas.Rectangle(row.X(S), row.BarTop, row.Width, row.Bottom);
        canvas.Rectangle(1, row.BarTop, row.X(E), row.Bottom);
    } else {
        canvas.Rectangle(row.X(S), row.BarTop, row.X(E), row.Bottom);
    }
    AddLabels(canvas, labels, row.X(S), MinuteText(S), row.X(E), MinuteText(E));
}

// The labels of one row, each whole inside the panel (a label at an edge moves in). A label that
// would run into one drawn before it is left out: the row's tool tip gives every time.
void DrawLabels(TCanvas& canvas, const TPeriodRow& row, std::vector<TLabel> labels) {
    if (!row.Times)
        return;
    constexpr int Gap = 2;
    std::vector<std::pair<int, int>> taken;
    for (TLabel& label : labels) {
        const int width = canvas.TextWidth(label.Text);
        label.X = std::clamp(label.X, 1, std::max(1, row.Width - 1 - width));
        const int left = label.X;
        const int right = label.X + width;
        const bool overlaps = std::any_of(taken.begin(), taken.end(), [left, right](const auto& other) {
            return left < other.second + Gap && other.first < right + Gap;
        });
        if (overlaps)
            continue;
        taken.emplace_back(left, right);
        canvas.TextOut(label.X, row.LabelTop, label.Text);
    }
}

TColor ViewColor(const TSettingsStore& settings, int viewTag) {
    if (viewTag == ViewGood)
        return settings.Good();
    if (viewTag == ViewSoSo)
        return settings.Soso();
    return settings.Bad();
}

} // namespace

TPeriodsPanel::TPeriodsPanel(const TShownState& state, const TSettingsStore& settings, const TImageList& images,
                             QWidget* parent)
    : QWidget(parent), State(state), Settings(settings), Images(images), NameBoxHeight(RowTextHeight(*this)) {
    setObjectName(QStringLiteral("PanelPeriod"));
    const QPixmap bubble = images.SpeechBubble().pixmap(QSize(TImageList::PictureSize, TImageList::PictureSize));
    for (int i = 0; i < MeridianCount; ++i) {
        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("Image%1").arg(i));
        icon->setGeometry(5, RowHeight * i, TImageList::PictureSize, TImageList::PictureSize);
        icon->setPixmap(bubble);
        icon->setCursor(Qt::WhatsThisCursor);
        icon->setToolTipDuration(HintHidePause);
        RowIcons[static_cast<std::size_t>(i)] = icon;
    }
}

void TPeriodsPanel::Refresh() {
    for (std::size_t i = 0; i < RowIcons.size(); ++i)
        RowIcons[i]->setToolTip(platform::PlainToolTip(QString::fromStdString(State.ShortTexts[i])));
    update();
}

void TPeriodsPanel::RebuildPointMarkers() {
    const int h = height() / MeridianCount;
    // The row icons stay; every marker goes before the new ones come.
    for (TPoints* marker : findChildren<TPoints*>(Qt::FindDirectChildrenOnly))
        delete marker;
    for (const TLuckyPointMark& mark : State.Points) {
        const TLuckyPoint& point = mark.Point;
        auto* marker = new TPoints(Images, this);
        // HalfSlider left of the minute's x, with the picture 2 pixels into the marker: the
        // 16-pixel pin is centred on the minute, over the bars of the dominant meridian's row.
        marker->move(Round(static_cast<long double>(point.Minute) * MinuteScale) - HalfSlider,
                     point.Dominate * h + Round(h / 1.6L));
        marker->STime = QString::fromStdString(mark.Time);
        marker->IDominate = point.Dominate;
        marker->IMeridian = point.Meridian;
        marker->IPercent = point.Percent;
        marker->setCursor(Qt::WhatsThisCursor);
        // The markers' hints stay up as long as the row icons' do.
        marker->setToolTipDuration(HintHidePause);
        marker->setToolTip(
            platform::PlainToolTip(marker->STime + QStringLiteral("\r\n") + QString::fromStdString(mark.Text)));
        marker->show();
    }
}

QRect TPeriodsPanel::NameBox(int i) const {
    const int y0 = i * (height() / MeridianCount);
    return QRect(QPoint(NameBoxInset, y0), QPoint(width() - NameBoxInset - 1, y0 + NameBoxHeight - 3));
}

bool TPeriodsPanel::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // The name boxes are painted, not widgets, so their tool tips are found here by position.
    const QPoint pos = static_cast<QHelpEvent*>(event)->pos();
    for (int i = 0; i < MeridianCount; ++i) {
        const QRect box = NameBox(i);
        const QString tip = platform::PlainToolTip(
            QString::fromStdString(State.Meridians[static_cast<std::size_t>(i)].Descript));
        if (box.contains(pos) && !tip.isEmpty()) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this, box, HintHidePause);
            return true;
        }
    }
    // Where a row's time labels stand, its tip gives the times of all its bars, also those whose
    // labels found no room.
    const int h = height() / MeridianCount;
    if (const int i = pos.y() / h; Settings.Times() && i >= 0 && i < MeridianCount) {
        const QRect band(0, i * h + NameBoxHeight - 2, width(), Round(h / 1.5L) - NameBoxHeight + 2);
        if (const QString times = PeriodTimes(i); band.contains(pos) && !times.isEmpty()) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), times, this, band,
                               HintHidePause);
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

QString TPeriodsPanel::PeriodTimes(int i) const {
    QStringList times;
    for (const TPeriod& period : ViewPeriods(State.Periods[static_cast<std::size_t>(i)], State.ViewTag)) {
        const bool whole = period.WholeDay;
        times << QString::fromStdString(MinuteText(whole ? 0 : period.Start)) + QStringLiteral("\u2013") +
                     QString::fromStdString(MinuteText(whole ? MinutesPerDay - 1 : period.End));
    }
    return times.join(QStringLiteral(", "));
}

void TPeriodsPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TQtCanvas canvas(painter);
    PanelPeriodPaint(canvas);
}

void TPeriodsPanel::PanelPeriodPaint(TCanvas& canvas) const {
    const int Width = width();
    const int Height = height();
    const int h = Height / MeridianCount;
    const int b = Round(h / 1.5L);
    const int l = Round(h / 2.6L);
    const int c = HourOf(State.CurrentDate) * 60 + MinuteOf(State.CurrentDate);
    const float cx = static_cast<float>(c) * MinuteScale;
    const bool colors = Settings.Colors();
    const TColor viewColor = ViewColor(Settings, State.ViewTag);

    canvas.FillRect(canvas.ClipRect());
    canvas.Pen.Color = clGray;
    for (int i = 0; i < MeridianCount; ++i) {
        const TMeridian& meridian = State.Meridians[static_cast<std::size_t>(i)];
        const int y0 = i * h;
        const TPeriodRow row{y0, y0 + b, y0 + h, y0 + l, Width, Settings.Times()};

        // The row in its meridian's colour, or cream; the outline in the same colour.
        canvas.Pen.Style = TPenStyle::Solid;
        const TColor rowColor = colors ? meridian.Color : clCream;
        canvas.Pen.Color = rowColor;
        canvas.Brush.Color = rowColor;
        canvas.Rectangle(1, y0, Width, y0 + h);

        canvas.Font.Color = clBlack;
        canvas.Font.SetSize(8);
        // A bar the eye cannot tell from its row gets an outline that stands out from the row.
        canvas.Pen.Color = LookAlike(viewColor, rowColor) ? ContrastingColor(rowColor) : clGray;

        canvas.Brush.Color = viewColor;
        canvas.SetBkMode(TBkMode::Transparent);
        std::vector<TLabel> labels;
        for (const TPeriod& period : ViewPeriods(State.Periods[static_cast<std::size_t>(i)], State.ViewTag))
            DrawPeriod(canvas, row, period, labels);
        DrawLabels(canvas, row, std::move(labels));

        // The shown time, dotted, over the bars.
        canvas.Brush.Color = clBlack;
        canvas.Pen.Color = clBlack;
        canvas.Pen.Style = TPenStyle::Dot;
        const int X = Round(cx);
        canvas.Line(X, y0, X, y0 + h);
        canvas.Pen.Style = TPenStyle::Solid;

        canvas.Brush.Color = clBtnFace;
        canvas.Pen.Color = clGray;
        canvas.RoundRect(NameBoxInset, y0, Width - NameBoxInset, y0 + NameBoxHeight - 2, 12, 12);

        canvas.Font.SetSize(10);
        canvas.Font.Color = clBlack;
        canvas.SetBkMode(TBkMode::Transparent);
        const std::string& T = meridian.Hint;
        canvas.TextOut((Width - canvas.TextWidth(T)) / 2, y0 - 1, T);

        canvas.Pen.Color = clGray;
        canvas.Line(1, y0, Width, y0);
    }
    canvas.Line(0, 0, 0, Height);
    canvas.Line(Width - 1, 0, Width - 1, Height);
}

} // namespace cv
