#pragma once
// The program's windows are laid out at fixed pixel positions, as they were designed: each widget
// is made with its parent as owner, named (tests and style sheets find it by name) and placed.

#include <QLabel>
#include <QLatin1String>
#include <QRect>
#include <QWidget>
#include <QWindow>

namespace cv::platform {

template <typename T>
T* Place(QWidget* parent, const char* name, const QRect& geometry) {
    auto* widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

// A label keeps the size of its text; only its top-left corner is placed.
inline QLabel* PlaceLabel(QWidget* parent, const char* name, QPoint at) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->move(at);
    return label;
}

// Moves a top-level window so that the top-left corner of its frame is at frameTopLeft. Before the
// window exists, and while it shows, QWidget::move means the frame; a window that exists but is
// hidden (a dialog opened again) has no frame the window manager would tell, and QWidget::move
// would put its client area there, so the window itself is asked then.
inline void MoveFrame(QWidget& window, QPoint frameTopLeft) {
    if (QWindow* handle = window.windowHandle(); handle != nullptr && handle->handle() != nullptr && !window.isVisible())
        handle->setFramePosition(frameTopLeft);
    else
        window.move(frameTopLeft);
}

} // namespace cv::platform
