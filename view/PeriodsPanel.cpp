#include "view/PeriodsPanel.h"

#include "canvas/qt/QtCanvas.h"
#include "model/ShownState.h"
#include "model/ViewPeriods.h"
#include "platform/qt/PlainText.h"
#include "settings/SettingsStore.h"
#include "view/ImageList.h"
#include "view/Keyboard.h"
#include "view/Layout.h"
#include "view/PointMarkers.h"
#include "view/Round.h"
#include "view/ZoneBar.h"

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

void DrawPeriod(TCanvas& canvas, const TPeriodRow& row, const TPeriod& period, const TZoneLook& look,
                std::vector<TLabel>& labels) {
    if (period.WholeDay) {
        ZoneBar(canvas, look, 1, row.BarTop, row.Width, row.Bottom);
        AddLabels(canvas, labels, 1, "00:00", Round(MinutesPerDay * static_cast<long double>(MinuteScale)),
                  "23:59");
        return;
    }
    const int S = period.Start;
    const int E = period.End;
    if (S > E) {
        // Over midnight: from the start to the right edge, and from the left edge to the end.
        ZoneBar(canvas, look, row.X(S), row.BarTop, row.Width, row.Bottom);
        ZoneBar(canvas, look, 1, row.BarTop, row.X(E), row.Bottom);
    } else {
        ZoneBar(canvas, look, row.X(S), row.BarTop, row.X(E), row.Bottom);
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

TZone ViewZone(int viewTag) {
    if (viewTag == ViewGood)
        return TZone::Good;
    if (viewTag == ViewSoSo)
        return TZone::SoSo;
    return TZone::Bad;
}

} // namespace

TPeriodsPanel::TPeriodsPanel(const TShownState& state, const TSettingsStore& settings, const TImageList& images,
                             QWidget* parent)
    : TFocusPanel(parent), State(state), Settings(settings), Images(images), NameBoxHeight(RowTextHeight(*this)) {
    setObjectName(QStringLiteral("PanelPeriod"));
    const QPixmap bubble = images.SpeechBubble().pixmap(QSize(TImageList::PictureSize, TImageList::PictureSize));
    setAccessibleName(tr("Activity periods"));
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
    AnnounceItemsChanged();
}

void TPeriodsPanel::RebuildPointMarkers() {
    const int h = height() / MeridianCount;
    // The row icons stay; every marker goes before the new ones come. The keyboard focus stays
    // on the marker at the same place in the list, or comes back to the panel.
    const QList<TPoints*> old = findChildren<TPoints*>(Qt::FindDirectChildrenOnly);
    qsizetype focused = -1;
    for (qsizetype i = 0; i < old.size(); ++i)
        if (old[i]->hasFocus())
            focused = i;
    if (focused >= 0)
        setFocus(Qt::OtherFocusReason);
    // A key on the focused marker that steps the time ends here while that marker's key event is
    // still being delivered: it leaves the panel at once and is deleted afterwards.
    for (qsizetype i = 0; i < old.size(); ++i) {
        if (i != focused) {
            delete old[i];
            continue;
        }
        old[i]->hide();
        old[i]->setParent(nullptr);
        old[i]->deleteLater();
    }
    QWidget* previous = this;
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
        marker->setAccessibleName(tr("Lucky point %1").arg(marker->STime));
        marker->setAccessibleDescription(tr("%1 and %2, %3%: %4")
                                             .arg(MeridianTitle(point.Dominate), MeridianTitle(point.Meridian))
                                             .arg(point.Percent)
                                             .arg(QString::fromStdString(mark.Text)));
        // Tab reaches the markers right after the panel, in the order of the points.
        setTabOrder(previous, marker);
        previous = marker;
        marker->show();
    }
    const QList<TPoints*> markers = findChildren<TPoints*>(Qt::FindDirectChildrenOnly);
    if (focused >= 0 && focused < markers.size())
        markers[focused]->setFocus(Qt::OtherFocusReason);
}

QString TPeriodsPanel::MeridianTitle(int i) const {
    return QString::fromStdString(State.Meridians[static_cast<std::size_t>(i)].Title);
}

int TPeriodsPanel::ItemCount() const { return MeridianCount; }

QRect TPeriodsPanel::ItemRect(int row) const {
    const int h = height() / MeridianCount;
    return {0, row * h, width(), h};
}

QString TPeriodsPanel::ItemTip(int row) const {
    const auto i = static_cast<std::size_t>(row);
    QStringList parts;
    for (const std::string& text : {State.Meridians[i].Descript, State.ShortTexts[i]})
        if (!text.empty())
            parts << QString::fromStdString(text);
    return platform::PlainToolTip(parts.join(QStringLiteral("\r\n\r\n")));
}

QString TPeriodsPanel::ItemName(int row) const { return MeridianTitle(row); }

QString TPeriodsPanel::ItemDescription(int row) const {
    const auto i = static_cast<std::size_t>(row);
    const int now = MinuteOfTheDay(State.CurrentDate);
    QStringList spans;
    bool inside = false;
    for (const TPeriod& period : ViewPeriods(State.Periods[i], State.ViewTag)) {
        const int end = period.WholeDay ? MinutesPerDay - 1 : period.End;
        spans << QString::fromStdString(MinuteText(period.Start) + "\u2013" + MinuteText(end));
        inside = inside || Contains(period, now);
    }
    QString periods;
    if (State.ViewTag == ViewGood)
        periods = tr("Good periods: %1.");
    else if (State.ViewTag == ViewSoSo)
        periods = tr("50/50 periods: %1.");
    else
        periods = tr("Bad periods: %1.");
    QStringList parts{periods.arg(spans.isEmpty() ? tr("none") : spans.join(QStringLiteral(", "))),
                      inside ? tr("The shown time lies in one of them.") : tr("The shown time lies in none of them.")};
    for (const std::string& text : {State.Meridians[i].Hint, State.Meridians[i].Descript, State.ShortTexts[i]})
        if (!text.empty())
            parts << QString::fromStdString(text);
    return parts.join(QLatin1Char(' '));
}

QList<QWidget*> TPeriodsPanel::AccessibleWidgets() const {
    QList<QWidget*> markers;
    for (TPoints* marker : findChildren<TPoints*>(Qt::FindDirectChildrenOnly))
        markers << marker;
    return markers;
}

QRect TPeriodsPanel::NameBox(int i) const {
    const int y0 = i * (height() / MeridianCount);
    return QRect(QPoint(NameBoxInset, y0), QPoint(width() - NameBoxInset - 1, y0 + NameBoxHeight - 3));
}

bool TPeriodsPanel::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return TFocusPanel::event(event);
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

void TPeriodsPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        setAccessibleName(tr("Activity periods"));
    TFocusPanel::changeEvent(event);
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
    const TZoneLook viewLook = Settings.ZoneLook(ViewZone(State.ViewTag));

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
        canvas.Pen.Color = LookAlike(viewLook.Color, rowColor) ? ContrastingColor(rowColor) : clGray;

        canvas.SetBkMode(TBkMode::Transparent);
        std::vector<TLabel> labels;
        for (const TPeriod& period : ViewPeriods(State.Periods[static_cast<std::size_t>(i)], State.ViewTag))
            DrawPeriod(canvas, row, period, viewLook, labels);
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
