#pragma once
// A flat button that shows one picture at a fixed margin above its bottom edge and hands its
// mouse events to its owner. Moves arrive with no button held as well, and while a button is held
// they keep coming to this button wherever the mouse goes, so the owner can drag it.

#include <QIcon>
#include <QToolButton>

#include <functional>

class QMouseEvent;

namespace cv {

class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    using MouseHandler = std::function<void(const QMouseEvent&)>;

    explicit TSpeedButton(QWidget* parent = nullptr);

    // The picture, drawn PictureSize square, centred across and bottomMargin pixels above the
    // bottom edge.
    void SetGlyph(const QIcon& glyph, int bottomMargin);

    void SetOnMouseDown(MouseHandler handler) { OnMouseDown = std::move(handler); }
    void SetOnMouseMove(MouseHandler handler) { OnMouseMove = std::move(handler); }
    void SetOnMouseUp(MouseHandler handler) { OnMouseUp = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon Glyph;
    int GlyphMargin = 0;
    MouseHandler OnMouseDown;
    MouseHandler OnMouseMove;
    MouseHandler OnMouseUp;
};

} // namespace cv
