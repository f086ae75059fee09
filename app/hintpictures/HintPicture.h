#pragma once
// The hint window's picture: the real main window, rendered at an example moment and scaled to
// the picture's size, with where the things that the hint window circles came to lie.

#include "model/Language.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

namespace cv {

struct THintPicture {
    QImage Image;
    // The same at twice as many pixels each way, painted at that density rather than scaled up:
    // what screens with a device pixel ratio above 1 show.
    QImage Sharp;
    // In the picture's pixels: the rows' tip icons, the time slider on the ruler, the lucky
    // point markers and the meridian indicators.
    QList<QRectF> RowIcons;
    QRectF Slider;
    QList<QRectF> Markers;
    QList<QRectF> Indicators;
};

// The main window with its menu bar in the language chosen, with the meridian rows of the
// database at databaseFile, at the example moment (1 January 2024 05:05, born 15 December 1980:
// a lucky point of the second row at 10:17), scaled to TFormHint's picture size. Nothing, and
// *error says why, when the database cannot be read.
std::optional<THintPicture> RenderHintPicture(const QString& databaseFile, TLanguage language,
                                              QString* error = nullptr);

} // namespace cv
