#pragma once
// The cardioids window: the whole shown day as a 24-hour dial. One cardioid per meridian in the
// meridian's colour, as large as its day amplitude and pointing at its peak hour, a hand at the
// shown time and the hours around the rim. It paints from the program's state, which it only
// reads, and repaints when the refresh cycle asks while it is visible. Escape or the close box
// hides it.

#include "model/ActivityModel.h"

#include <QWidget>

namespace cv {

class TCanvas;
class TPaintBox;
struct TShownState;

class TFormCardioids : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientSize = 300;
    static constexpr TColor CardioidBackColor = RGBColor(0, 0, 30);
    static constexpr TColor CardioidLineColor = RGBColor(0, 47, 94);

    explicit TFormCardioids(QWidget* parent = nullptr);

    // The state the picture shows; until it is set only the empty dial is drawn. state must
    // outlive the window.
    void SetState(const TShownState& state);

    // Asks for a repaint while the window is visible; a hidden window is left alone.
    void RefreshCardioids();

    void PaintBoxMeridiansPaint(TCanvas& canvas) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();

    const TShownState* State = nullptr;
    TPaintBox* PaintBoxMeridians = nullptr;
};

} // namespace cv
