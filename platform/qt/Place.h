#pragma once
// The program's windows are laid out at fixed pixel positions, as they were designed: each widget
// is made with its parent as owner, named (tests and style sheets find it by name) and placed.

#include <QLabel>
#include <QLatin1String>
#include <QRect>
#include <QWidget>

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

} // namespace cv::platform
