#pragma once
// The main window's controls painted into images, and what the picture tests read from them.

#include "canvas/Colors.h"
#include "canvas/qt/QtCanvas.h"

#include <QByteArray>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QRect>
#include <QWidget>
#include <QtEndian>

#include <cmath>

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

inline cv::TFont FontOfSize(int points) {
    cv::TFont font;
    font.SetSize(points);
    return font;
}

// Where the canvas puts a font's text below the y it is drawn at: the baseline Ascent pixels down
// (the last row of a digit's or a capital's ink is Ascent - 1), the cell Height pixels high.
struct TTextCell {
    int Ascent = 0;
    int Height = 0;
};

// The ascent as GDI reads it from the face's own tables (usWinAscent scaled by the em height over
// unitsPerEm, rounded); the height as the canvas measures it.
inline TTextCell TextCell(const cv::TFont& font) {
    const QFont qfont = cv::ToQFont(font);
    const QRawFont raw = QRawFont::fromFont(qfont);
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray head = raw.fontTable("head");
    const auto field = [](const QByteArray& table, int at) {
        return static_cast<int>(qFromBigEndian<quint16>(table.constData() + at));
    };
    TTextCell cell;
    if (os2.size() >= 78 && head.size() >= 20 && field(head, 18) > 0)
        cell.Ascent = static_cast<int>(std::lround(double(field(os2, 74)) * font.Height / field(head, 18)));
    else
        cell.Ascent = QFontMetrics(qfont).ascent(); // a face without the tables keeps Qt's metrics
    QImage image(8, 8, QImage::Format_RGB32);
    QPainter painter(&image);
    cv::TQtCanvas canvas(painter);
    canvas.Font = font;
    cell.Height = canvas.TextHeight("Ag");
    return cell;
}
