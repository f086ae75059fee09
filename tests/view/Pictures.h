#pragma once
// The main window's controls painted into images, and what the picture tests read from them.

#include "view/Canvas.h"

#include <QImage>
#include <QRect>
#include <QWidget>

// A colour no picture of the window uses: where it stays, nothing was painted.
inline constexpr cv::TColor Unpainted = cv::RGBColor(255, 0, 255);

// The widget's own picture, without its children (row icons, markers, the slider).
inline QImage Picture(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(cv::ToQColor(Unpainted));
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

inline cv::TColor At(const QImage& image, int x, int y) {
    return cv::FromQColor(image.pixelColor(x, y));
}

// The smallest rectangle of area holding every pixel that is not background: where text or a
// mark was drawn. Empty when there is none.
inline QRect Ink(const QImage& image, const QRect& area, cv::TColor background) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (At(image, x, y) != background)
                ink |= QRect(x, y, 1, 1);
    return ink;
}
