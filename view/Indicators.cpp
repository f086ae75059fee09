// The meridian indicators beside the periods panel, one level with each row: the meridian's
// colour, its short name, its percent at the shown minute and a bar in the colour of its zone;
// and the flat spacers around the pictures.

#include "app/FormChronovital.h"
#include "app/PaintBox.h"
#include "settings/FormSettings.h"
#include "view/Canvas.h"
#include "view/Round.h"

#include <QPainter>

namespace cv {

void TFormChronovital::PaintBox0Paint(QPainter& painter, int meridian) {
    if (Settings == nullptr)
        return;
    const QWidget& box = *PaintBoxes[static_cast<std::size_t>(meridian)];
    const TMeridian& m = Meridians[static_cast<std::size_t>(meridian)];
    const int W = box.width();
    const int H = box.height();
    TCanvas canvas(painter);

    // One pixel taller than the box: its lower edge falls outside, so stacked boxes are
    // separated by a single grey line.
    canvas.Brush.Color = m.Color;
    canvas.Pen.Color = clGray;
    canvas.Rectangle(0, 0, W, H + 1);

    canvas.Brush.Color = ZoneColor(m.Percent, Settings->Good(), Settings->Soso(), Settings->Bad());
    canvas.Rectangle(10, Round(H / 1.5L), W - 10, H);

    canvas.Brush.Color = clCream;
    canvas.Pen.Color = clGray;
    canvas.RoundRect(5, 0, W - 5, RowTextHeight - 2, 12, 12);

    canvas.Font.SetSize(8);
    canvas.SetBkMode(TBkMode::Transparent);
    const QString name = QString::fromStdString(m.Short);
    canvas.TextOut((W - canvas.TextWidth(name)) / 2, 2, name);
    const QString percent = QString::number(m.Percent) + QLatin1Char('%');
    canvas.TextOut((W - canvas.TextWidth(percent)) / 2, Round(H / 2.6L), percent);
}

void TFormChronovital::BevelLeftPaint(QPainter& painter, const QWidget& /*bevel*/) {
    // The spacers only blend the periods panel into the ruler's and the indicators' colour.
    TCanvas canvas(painter);
    canvas.Pen.Color = cl3DLight;
    canvas.Brush.Color = cl3DLight;
    canvas.FillRect(canvas.ClipRect());
}

} // namespace cv
