// The periods panel: one 40-pixel row per meridian, the day running from 00:00 at the left to
// 23:59 at the right, the periods of the chosen view as bars at the bottom of each row.

#include "app/FormChronovital.h"
#include "app/PaintBox.h"
#include "model/ViewPeriods.h"
#include "settings/FormSettings.h"
#include "view/Canvas.h"
#include "view/Round.h"

#include <QPainter>

namespace cv {

namespace {

// Where the bars and labels of one row go, and how minutes map to x.
struct TPeriodRow {
    int Top = 0;      // y0
    int BarTop = 0;   // y0 + b
    int Bottom = 0;   // y0 + h
    int LabelTop = 0; // y0 + l
    int Width = 0;
    float MinuteScale = 0.0f;
    bool Times = false;

    int X(int minute) const { return Round(static_cast<long double>(minute) * MinuteScale); }
};

QString TimeText(int minute) {
    return QString::fromStdString(MinuteText(minute));
}

// A start label left-aligned at its x, an end label right-aligned at its x.
void DrawLabels(TCanvas& canvas, const TPeriodRow& row, int startX, const QString& start, int endX,
                const QString& end) {
    if (!row.Times)
        return;
    canvas.TextOut(startX, row.LabelTop, start);
    canvas.TextOut(endX - canvas.TextWidth(end), row.LabelTop, end);
}

void DrawPeriod(TCanvas& canvas, const TPeriodRow& row, const TPeriod& period) {
    if (period.WholeDay) {
        canvas.Rectangle(1, row.BarTop, row.Width, row.Bottom);
        DrawLabels(canvas, row, 1, QStringLiteral("00:00"),
                   Round(MinutesPerDay * static_cast<long double>(row.MinuteScale)), QStringLiteral("23:59"));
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
    DrawLabels(canvas, row, row.X(S), TimeText(S), row.X(E), TimeText(E));
}

TColor ViewColor(const TFormSettings& settings, int viewTag) {
    if (viewTag == ViewGood)
        return settings.Good();
    if (viewTag == ViewSoSo)
        return settings.Soso();
    return settings.Bad();
}

} // namespace

void TFormChronovital::PanelPeriodPaint(QPainter& painter) {
    if (Settings == nullptr)
        return;
    TCanvas canvas(painter);
    const int Width = PanelPeriod->width();
    const int Height = PanelPeriod->height();
    const int h = Height / MeridianCount;
    const int b = Round(h / 1.5L);
    const int l = Round(h / 2.6L);
    const int c = HourOf(CurrentDate) * 60 + MinuteOf(CurrentDate);
    const float cx = static_cast<float>(c) * MinuteScale;
    const bool colors = Settings->Colors();
    const bool times = Settings->Times();
    const TColor viewColor = ViewColor(*Settings, ViewTag);

    canvas.FillRect(canvas.ClipRect());
    canvas.Pen.Color = clGray;
    for (int i = 0; i < MeridianCount; ++i) {
        const TMeridian& meridian = Meridians[static_cast<std::size_t>(i)];
        const int y0 = i * h;
        const TPeriodRow row{y0, y0 + b, y0 + h, y0 + l, Width, MinuteScale, times};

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
        for (const TPeriod& period : ViewPeriods(Periods[static_cast<std::size_t>(i)], ViewTag))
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
        canvas.RoundRect(200, y0, Width - 200, y0 + RowTextHeight - 2, 12, 12);

        canvas.Font.SetSize(10);
        canvas.Font.Color = clBlack;
        canvas.SetBkMode(TBkMode::Transparent);
        const QString T = QString::fromStdString(meridian.Hint);
        canvas.TextOut((Width - canvas.TextWidth(T)) / 2, y0 - 1, T);

        canvas.Pen.Color = clGray;
        canvas.Line(1, y0, Width, y0);
    }
    canvas.Line(0, 0, 0, Height);
    canvas.Line(Width - 1, 0, Width - 1, Height);
}

} // namespace cv
