/*
 * Window positions are worked out here from plain rectangles, so the placing functions never ask
 * Qt about screens themselves; ScreenAreas and PrimaryScreenArea supply that input. PlaceBeside
 * and PlaceOver propose a frame and have FitOnScreen correct it. FitOnScreen picks the screen with
 * ScreenOf and moves the frame with Inside.
 */
#include "platform/qt/WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace cv::platform {

namespace {

qint64 Overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    // Widened before the multiplication, so that the area is computed in 64 bits.
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// The screen that frame overlaps most; none when it overlaps none.
const QRect* ScreenOf(const QRect& frame, const QList<QRect>& screens) {
    // Points into screens, so the result is valid only while that list lives unchanged.
    const QRect* best = nullptr;
    // A screen must beat this, so one that merely touches the frame does not count, and on a tie
    // the earlier one in the list stays.
    qint64 most = 0;
    for (const QRect& screen : screens)
        if (const qint64 overlap = Overlap(frame, screen); overlap > most) {
            most = overlap;
            best = &screen;
        }
    return best;
}

// For example, a frame 400 wide at x 1800 on a screen 1920 wide from 0 moves to 1919 + 1 - 400 =
// 1520.
QPoint Inside(const QRect& frame, const QRect& screen) {
    // The right and bottom edges first, so that a frame larger than the screen keeps its top-left.
    const int x = std::max(std::min(frame.x(), screen.right() + 1 - frame.width()), screen.x());
    const int y = std::max(std::min(frame.y(), screen.bottom() + 1 - frame.height()), screen.y());
    return {x, y};
}

bool Contains(const QList<QRect>& screens, const QRect& frame) {
    return std::any_of(screens.begin(), screens.end(), [&](const QRect& s) { return s.contains(frame); });
}

} // namespace

QPoint FitOnScreen(const QRect& frame, const QList<QRect>& screens, const QRect& primary) {
    if (const QRect* screen = ScreenOf(frame, screens))
        return Inside(frame, *screen);
    const QPoint centred = primary.topLeft() + QPoint((primary.width() - frame.width()) / 2,
                                                      (primary.height() - frame.height()) / 2);
    return Inside(QRect(centred, frame.size()), primary);
}

QPoint PlaceBeside(const QRect& owner, QSize size, const QList<QRect>& screens, const QRect& primary) {
    const QRect right(QPoint(owner.right() + 1, owner.top()), size);
    const QRect left(QPoint(owner.left() - size.width(), owner.top()), size);
    for (const QRect& place : {right, left}) {
        // Moved up or down onto the screen, it still does not cover the owner.
        const QPoint fitted = FitOnScreen(place, screens, primary);
        // A changed x means the place was pushed back towards the owner. With an owner 700 wide at
        // 1200 on a 1920 screen, a window 300 wide would start at 1900 and is moved to 1620, so
        // the left side is tried. Contains also turns down a window too tall for the screen.
        if (fitted.x() == place.x() && Contains(screens, QRect(fitted, size)))
            return fitted;
    }
    const QRect* screen = ScreenOf(owner, screens);
    return Inside(right, screen != nullptr ? *screen : primary);
}

QPoint PlaceOver(const QRect& owner, QSize size, const QList<QRect>& screens, const QRect& primary) {
    const QRect centred(owner.center() - QPoint(size.width() / 2, size.height() / 2), size);
    return FitOnScreen(centred, screens, primary);
}

QList<QRect> ScreenAreas() {
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        areas << primary->availableGeometry();
    // The primary screen was put first above, so it wins ties in ScreenOf.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas << screen->availableGeometry();
    return areas;
}

QRect PrimaryScreenArea() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary != nullptr ? primary->availableGeometry() : QRect();
}

} // namespace cv::platform
