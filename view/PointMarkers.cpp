/*
 * Draws one lucky point pin as a small child widget that shows its tool tip on request from the
 * keyboard and leaves other keys and mouse menu requests to its parent.
 */
#include "view/PointMarkers.h"

#include "view/Accessibility.h"
#include "view/ImageList.h"
#include "view/Keyboard.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>

namespace cv {

TPoints::TPoints(const TImageList& images, QWidget* parent) : QWidget(parent), ImageList(images) {
    InstallViewAccessibility();
    resize(Side, Side);
    setFocusPolicy(Qt::TabFocus);
}

void TPoints::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The 16-pixel picture starts at x 2 and so ends at the marker's right edge.
    ImageList.Draw(painter, 2, 0, imgLuckyPoint);
    if (hasFocus())
        PaintFocusMark(painter, rect());
}

void TPoints::keyPressEvent(QKeyEvent* event) {
    if (IsTipKey(*event))
        ShowKeyTip(*this, rect(), toolTip());
    else
        QWidget::keyPressEvent(event);
}

void TPoints::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Keyboard)
        ShowKeyTip(*this, rect(), toolTip());
    else
        event->ignore();
}

void TPoints::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void TPoints::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

} // namespace cv
