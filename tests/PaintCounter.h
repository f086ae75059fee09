#pragma once
// Counts the paint events a widget receives from the moment it is made.

#include <QEvent>
#include <QObject>
#include <QWidget>

class TPaintCounter final : public QObject {
public:
    explicit TPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++Count;
        return QObject::eventFilter(watched, event);
    }
};
