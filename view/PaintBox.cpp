/*
 * Passes each paint event to a replaceable handler, which draws on a canvas over the widget.
 */
#include "view/PaintBox.h"

#include "canvas/qt/QtCanvas.h"

#include <QPainter>

namespace cv {

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {}

void TPaintBox::SetPaintHandler(PaintHandler handler) {
    OnPaint = std::move(handler);
    update();
}

void TPaintBox::paintEvent(QPaintEvent*) {
    if (!OnPaint)
        return;
    QPainter painter(this);
    // Canvas and painter live only for this call, so a handler must not keep the canvas.
    TQtCanvas canvas(painter);
    OnPaint(canvas);
}

void BevelLeftPaint(TCanvas& canvas) {
    canvas.Pen.Color = cl3DLight;
    canvas.Brush.Color = cl3DLight;
    canvas.FillRect(canvas.ClipRect());
}

} // namespace cv
