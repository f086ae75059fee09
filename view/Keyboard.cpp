/*
 * Sorts key presses into time steps and tip requests, and draws the focus mark and the tip for the
 * keyboard user. Nothing is stored here, and the key functions only classify: acting on the answer
 * is left to the caller.
 */
#include "view/Keyboard.h"

#include "view/Layout.h"

#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <QWidget>

namespace cv {

namespace {

constexpr int MinutesPerHour = 60;
constexpr int ShiftStep = 10;

} // namespace

std::optional<TTimeKey> TimeKeyOf(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad's arrows arrive with the keypad modifier; they are the same keys.
    modifiers &= ~Qt::KeypadModifier;
    // An exact comparison, so Ctrl+Shift is not taken for Shift and is refused below.
    const bool shift = modifiers == Qt::ShiftModifier;
    if (modifiers != Qt::NoModifier && !shift)
        return std::nullopt;
    switch (key) {
    case Qt::Key_Left:
        return TTimeKey{false, shift ? -ShiftStep : -1};
    case Qt::Key_Right:
        return TTimeKey{false, shift ? ShiftStep : 1};
    default:
        break;
    }
    // Only the arrows have a Shift step; Shift+PageUp or Shift+Home is no time key.
    if (shift)
        return std::nullopt;
    switch (key) {
    case Qt::Key_PageUp:
        return TTimeKey{false, MinutesPerHour};
    case Qt::Key_PageDown:
        return TTimeKey{false, -MinutesPerHour};
    case Qt::Key_Home:
        return TTimeKey{true, 0};
    default:
        return std::nullopt;
    }
}

std::optional<TTimeKey> TimeKeyOf(const QKeyEvent& event) {
    return TimeKeyOf(event.key(), event.modifiers());
}

bool IsTipKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

void ShowKeyTip(QWidget& widget, const QRect& rect, const QString& tip) {
    // An empty text would make showText hide the tip now on screen.
    if (tip.isEmpty())
        return;
    // showText wants screen coordinates for the position, but the widget's own for the rectangle,
    // outside which the mouse ends the tip.
    QToolTip::showText(widget.mapToGlobal(rect.bottomLeft()), tip, &widget, rect, HintHidePause);
}

void PaintFocusMark(QPainter& painter, const QRect& rect) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, hence 2 here
    // and 1 at the top left. For 55 by 40 at the origin it covers columns 1 to 53 of 0 to 54.
    const QRect frame = rect.adjusted(1, 1, -2, -2);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(frame);
    painter.restore();
}

} // namespace cv
