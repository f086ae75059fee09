#include "view/SpeedButton.h"

#include "view/ImageList.h"

#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace cv {

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
    setMouseTracking(true);
}

void TSpeedButton::SetGlyph(const QIcon& glyph, int bottomMargin) {
    Glyph = glyph;
    GlyphMargin = bottomMargin;
    update();
}

// The button's own handling (its pressed look, the implicit grab) comes first, then the owner's.
void TSpeedButton::mousePressEvent(QMouseEvent* event) {
    QToolButton::mousePressEvent(event);
    if (OnMouseDown)
        OnMouseDown(*event);
}

void TSpeedButton::mouseMoveEvent(QMouseEvent* event) {
    QToolButton::mouseMoveEvent(event);
    if (OnMouseMove)
        OnMouseMove(*event);
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent* event) {
    QToolButton::mouseReleaseEvent(event);
    if (OnMouseUp)
        OnMouseUp(*event);
}

void TSpeedButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    // The style draws the flat frame (raised under the mouse, sunken while pressed); the picture
    // is placed here, where the style would centre it.
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.icon = QIcon();
    option.text.clear();
    option.arrowType = Qt::NoArrow;
    option.features &= ~QStyleOptionToolButton::Arrow;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    if (Glyph.isNull())
        return;
    constexpr int side = TImageList::PictureSize;
    const QRect place((width() - side) / 2, height() - GlyphMargin - side, side, side);
    Glyph.paint(&painter, place, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

} // namespace cv
