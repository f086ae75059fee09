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
#include <QToolTip>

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

// A start label left-aligned at its x, an end label right-aligned at its x.
void DrawLabels(TCanvas& canvas, const TPeriodRow& row, int startX, const std::string& start, int endX,
                const std::string& end) {
    if (!row.Times)
        return;
    canvas.TextOut(startX, row.LabelTop, start);
    canvas.TextOut(endX - canvas.TextWidth(end), row.LabelTop, end);
}

void DrawPeriod(TCanvas& canvas, const TPeriodRow& row, const TPeriod& period) {
    if (period.WholeDay) {
        canvas.Rectangle(1, row.BarTop, row.Width, row.Bottom);
        DrawLabels(canvas, row, 1, "00:00", Round(MinutesPerDay * static_cast<long double>(MinuteScale)), "23:59");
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
    DrawLabels(canvas, row, row.X(S), MinuteText(S), row.X(E), MinuteText(E));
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
    QToolTip::hideText();
    event->ignore();
    return true;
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
        canvas.Pen.Color = clGray;

        canvas.Brush.Color = viewColor;
        canvas.SetBkMode(TBkMode::Transparent);
        for (const TPeriod& period : ViewPeriods(State.Periods[static_cast<std::size_t>(i)], State.ViewTag))
            DrawPeriod(canvas, row, period);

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
