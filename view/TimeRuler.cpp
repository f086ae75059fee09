// The time ruler above the periods panel: hour marks on its lower edge with their labels, the
// sentence about lucky points along its top, and the slider that sets the time of day.
//
// The ruler is as much wider than the periods panel as the slider is wide and starts half a
// slider further left, so a minute's x here is its x on the periods panel plus HalfSlider, and the
// slider's centre stands over the shown-time line.

#include "app/FormChronovital.h"
#include "app/PaintBox.h"
#include "view/Canvas.h"
#include "view/Round.h"
#include "view/SpeedButton.h"

#include <QPainter>

#include <cmath>

namespace cv {

namespace {

constexpr int HoursPerDay = 24;

QString HourLabel(int hour) {
    return (hour < 10 ? QStringLiteral("0") : QString()) + QString::number(hour) + QStringLiteral(":00");
}

} // namespace

void TFormChronovital::PanelTimePaint(QPainter& painter) {
    TCanvas canvas(painter);
    const int W = PanelTime->width();
    const int H = PanelTime->height();

    // The panel's own colour, which the spacers beside the periods panel share.
    canvas.Brush.Color = cl3DLight;
    canvas.FillRect(canvas.ClipRect());

    const int s = (W - SpeedButtonTime->width()) / HoursPerDay;
    const int r = s / 15;
    canvas.Pen.Color = clGray;
    canvas.Brush.Color = clGray;
    canvas.Font.Color = clBlack;
    canvas.Font.SetSize(7);
    canvas.SetBkMode(TBkMode::Transparent);
    // No mark at 00:00 nor at 24:00: those are the ends of the day.
    for (int k = 1; k < HoursPerDay; ++k) {
        const int X = k * s + HalfSlider;
        // Centred on the lower edge: only its upper half shows.
        canvas.Ellipse(X - r, H - r, X + r, H + r);
        const QString text = HourLabel(k);
        canvas.TextOut(X - canvas.TextWidth(text) / 2, Round(H / 1.8L), text);
    }

    canvas.Font.SetSize(9);
    canvas.SetBkMode(TBkMode::Transparent);
    const QString text =
        English()
            ? QStringLiteral("The Lucky Points arise, when the life Time moments allow You to move ahead, "
                             "excluding Your stagnation being!")
            : QStringLiteral(
                  "Точки Удачи- это момент Времени, который позволит Вам продвинуться вперёд, а не "
                  "стоять на месте!");
    canvas.TextOut((W - canvas.TextWidth(text)) / 2, 0, text);
}

void TFormChronovital::SpeedButtonTimeMouseDown(Qt::MouseButton button, int x, int y) {
    Dragging = button == Qt::LeftButton;
    DragX = x;
    DragY = y;
}

void TFormChronovital::SpeedButtonTimeMouseMove(int x, int /*y*/) {
    // Touching the slider at all means the user wants to look at a time of their own.
    Running = false;
    UpdateStartStop();
    if (!Dragging)
        return;
    // The slider stays within Left 1 .. 719: at 720 the minute would be 1440, past the end of the day.
    const int newLeft = SpeedButtonTime->x() + x - DragX;
    if (newLeft >= 1 && newLeft < PanelTime->width() - 2 * HalfSlider)
        SpeedButtonTime->move(newLeft, SpeedButtonTime->y());
    const auto t = static_cast<int>(std::trunc(SpeedButtonTime->x() * (1.0L / MinuteScale)));
    CurrentDate =
        EncodeDateTime(YearOf(CurrentDate), MonthOf(CurrentDate), DayOf(CurrentDate), t / 60, t % 60, 0, 0);
    Recalculate();
}

void TFormChronovital::SpeedButtonTimeMouseUp(Qt::MouseButton /*button*/) {
    Dragging = false;
}

} // namespace cv
