#include "view/Layout.h"

#include "canvas/qt/QtCanvas.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace cv {

int RowTextHeight(const QWidget& widget) {
    // Measured on a canvas, so that the box fits the text cell the names are drawn in.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    TQtCanvas canvas(painter);
    const QFont font = widget.font();
    canvas.Font.Name = font.family().toStdString();
    canvas.Font.Height = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    return canvas.TextHeight("Тест") + 3;
}

} // namespace cv
