#pragma once
// A blank widget whose picture is drawn by a paint handler on a canvas: the frames of the header,
// the indicators and the spacers, which differ only in what they draw.

#include <QWidget>

#include <functional>

namespace cv {

class TCanvas;

class TPaintBox : public QWidget {
    Q_OBJECT
public:
    using PaintHandler = std::function<void(TCanvas&)>;

    explicit TPaintBox(QWidget* parent = nullptr);

    // Replaces the handler; an empty handler leaves the widget unpainted.
    void SetPaintHandler(PaintHandler handler);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PaintHandler OnPaint;
};

// The flat spacers beside the periods panel: they only blend it into the ruler's and the
// indicators' colour.
void BevelLeftPaint(TCanvas& canvas);

} // namespace cv
