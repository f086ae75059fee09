#pragma once
// The keys of the main window's painted panels, and the two marks of the keyboard user: the focus
// mark around the focused item and its tip shown without a mouse.

#include <QRect>
#include <QString>
#include <Qt>

#include <optional>

class QKeyEvent;
class QPainter;
class QWidget;

namespace cv {

// What a key does to the shown time: step it by Minutes, or go to the present ("Now").
struct TTimeKey {
    bool Now = false;
    int Minutes = 0;
    friend bool operator==(const TTimeKey&, const TTimeKey&) = default;
};

// Left/Right one minute back/forward, with Shift ten; PageUp/PageDown an hour forward/back; Home
// the present. Any other key, or another modifier, steps nothing.
std::optional<TTimeKey> TimeKeyOf(int key, Qt::KeyboardModifiers modifiers);
std::optional<TTimeKey> TimeKeyOf(const QKeyEvent& event);

// The keys that show the focused item's tip, as they open a context menu elsewhere on the
// desktop: the context-menu key and Shift+F10.
bool IsTipKey(const QKeyEvent& event);

// Shows tip beside rect of widget (widget coordinates) for as long as a hovered tip stays.
void ShowKeyTip(QWidget& widget, const QRect& rect, const QString& tip);

// A dotted frame just inside rect, black over a white line so that it shows on any colour.
void PaintFocusMark(QPainter& painter, const QRect& rect);

} // namespace cv
