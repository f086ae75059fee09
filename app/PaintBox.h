#pragma once
// A blank widget whose picture is drawn by its owner: the window that holds the state keeps the
// paint handler, so the widget itself stays free of any model knowledge.

#include <QWidget>

#include <functional>

class QPainter;

namespace cv {

class TPaintBox : public QWidget {
    Q_OBJECT
public:
    using PaintHandler = std::function<void(QPainter&)>;

    explicit TPaintBox(QWidget* parent = nullptr);

    // Replaces the handler; an empty handler leaves the widget unpainted.
    void SetPaintHandler(PaintHandler handler);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PaintHandler OnPaint;
};

} // namespace cv
