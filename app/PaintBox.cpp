/*
 * Hands each paint event to the stored handler, with a painter that is open only during that call.
 */
#include "app/PaintBox.h"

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
    OnPaint(painter);
}

} // namespace cv
