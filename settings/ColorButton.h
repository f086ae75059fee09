#pragma once
// A push button that holds a colour, shows it as a small framed square and lets the user pick
// another one in the colour dialog.

#include "model/ActivityModel.h"

#include <QPushButton>

namespace cv {

class TColorButton : public QPushButton {
    Q_OBJECT

public:
    explicit TColorButton(QWidget* parent = nullptr);

    TColor ButtonColor() const { return ButtonColorValue; }
    // Emits ColorChanged when the value differs from the current one.
    void SetButtonColor(TColor color);

signals:
    void ColorChanged(cv::TColor color);

private:
    void ChooseColor();
    void UpdateSwatch();

    TColor ButtonColorValue = 0;
};

} // namespace cv
