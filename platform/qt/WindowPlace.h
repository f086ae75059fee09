#pragma once
// Where the program's windows open: by the top-left corner of their frame, which is what a saved
// place means, and always whole on one screen.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace cv::platform {

// The top-left corner that puts frame whole on the screen it overlaps most, moved as little as
// possible; a frame larger than that screen keeps its top-left corner (the title bar) on it. A
// frame that overlaps no screen (a place saved on a monitor that is gone) is centred on primary.
QPoint FitOnScreen(const QRect& frame, const QList<QRect>& screens, const QRect& primary);

// The first place that fits for a window of size beside owner: right of it, left of it, each at
// the owner's top; else the place right of it moved onto owner's screen.
QPoint PlaceBeside(const QRect& owner, QSize size, const QList<QRect>& screens, const QRect& primary);

// Where dialog of size opens over owner: centred on it, whole on its screen.
QPoint PlaceOver(const QRect& owner, QSize size, const QList<QRect>& screens, const QRect& primary);

// The areas of the screens that windows may take (without the desktop's panels), and the
// primary screen's.
QList<QRect> ScreenAreas();
QRect PrimaryScreenArea();

} // namespace cv::platform
