/*
 * Keeps one colour and redraws its icon whenever the colour changes. A pick in the dialog goes
 * through SetButtonColor like a value set by code, so both redraw and signal alike.
 */
#include "settings/ColorButton.h"

#include "canvas/qt/QtCanvas.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace cv {

namespace {
constexpr int SwatchSize = 16;
constexpr int SwatchBorder = 2;
} // namespace

TColorButton::TColorButton(QWidget* parent) : QPushButton(parent) {
    // Inside a dialog a push button would otherwise become the default button and take Enter.
    setAutoDefault(false);
    setIconSize(QSize(SwatchSize, SwatchSize));
    connect(this, &QPushButton::clicked, this, &TColorButton::ChooseColor);
    // Needed here because SetButtonColor returns early for the initial colour 0.
    UpdateSwatch();
}

void TColorButton::SetButtonColor(TColor color) {
    if (color == ButtonColorValue)
        return;
    ButtonColorValue = color;
    UpdateSwatch();
    emit ColorChanged(ButtonColorValue);
}

void TColorButton::ChooseColor() {
    const QColor chosen = QColorDialog::getColor(ToQColor(ButtonColorValue), this);
    // A cancelled dialog gives an invalid colour, and the old one stays.
    if (chosen.isValid())
        SetButtonColor(FromQColor(chosen));
}

void TColorButton::UpdateSwatch() {
    QPixmap swatch(SwatchSize, SwatchSize);
    swatch.fill(Qt::black);
    QPainter painter(&swatch);
    // The black fill remains as the frame around a square of 16 - 2 * 2 = 12 pixels.
    painter.fillRect(SwatchBorder, SwatchBorder, SwatchSize - 2 * SwatchBorder, SwatchSize - 2 * SwatchBorder,
                     ToQColor(ButtonColorValue));
    painter.end();
    setIcon(QIcon(swatch));
}

} // namespace cv
