#include "dialogs/FormCardioids.h"

#include "canvas/Canvas.h"
#include "model/DateTime.h"
#include "model/ShownState.h"
#include "platform/qt/Fonts.h"
#include "view/PaintBox.h"

#include <QEvent>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace cv {

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;
// The hand and the curves are placed by truncation, as the dial's figures assume.
int Trunc(long double value) { return static_cast<int>(value); }

} // namespace

TFormCardioids::TFormCardioids(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FormCardioids"));
    // Only the main window ends the program when it closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    // A fixed dialog border: no resizing, no minimize or maximize box.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(platform::TahomaFont(13));
    setFixedSize(ClientSize, ClientSize);

    PaintBoxMeridians = new TPaintBox(this);
    PaintBoxMeridians->setObjectName(QStringLiteral("PaintBoxMeridians"));
    PaintBoxMeridians->setGeometry(0, 0, ClientSize, ClientSize);
    PaintBoxMeridians->SetPaintHandler([this](TCanvas& canvas) { PaintBoxMeridiansPaint(canvas); });
    RetranslateUi();
}

void TFormCardioids::SetState(const TShownState& state) {
    State = &state;
    RefreshCardioids();
}

void TFormCardioids::RefreshCardioids() {
    if (isVisible())
        PaintBoxMeridians->update();
}

void TFormCardioids::PaintBoxMeridiansPaint(TCanvas& canvas) const {
    const int W = PaintBoxMeridians->width();
    const int H = PaintBoxMeridians->height();

    // Background and dial.
    canvas.Brush.Color = CardioidBackColor;
    canvas.Pen.Color = CardioidBackColor;
    canvas.FillRect(canvas.ClipRect());
    const int D = std::min(W, H);
    const int OX = (W - D) / 2;
    const int OY = (H - D) / 2;
    canvas.Pen.Color = CardioidLineColor;
    canvas.Ellipse(OX + 20, OY + 20, OX + D - 20, OY + D - 20);
    const int R = (D - 70) / 2;
    const int Cx = OX + R + 35;
    const int Cy = OY + R + 35;

    if (State != nullptr) {
        // The hand, under the curves: left at 00:00, up at 06:00, right at 12:00, down at 18:00.
        const int t = MinuteOfTheDay(State->CurrentDate);
        const long double b = -Pi / 2 - 2 * Pi * t / MinutesPerDay;
        const float hx = static_cast<float>(R * std::sin(b));
        const float hy = static_cast<float>(R * std::cos(b));
        canvas.Pen.Color = CardioidLineColor;
        canvas.Line(Cx, Cy, Cx + Trunc(hx), Cy + Trunc(hy));

        // r = Amplitude * a * (1 + sin phi), turned so that its far point (phi = pi/2) lies toward
        // the meridian's peak hour; one pixel per step of phi.
        const float a = static_cast<float>(R / 4.1L);
        for (float phi = 0; phi <= 2 * Pi; phi = static_cast<float>(phi + 0.005L)) {
            const float k = static_cast<float>((std::sin(static_cast<long double>(phi)) + 1) * a);
            for (int i = 0; i < MeridianCount; ++i) {
                const TMeridian& meridian = State->Meridians[static_cast<std::size_t>(i)];
                const float theta = MeridianAngle(i);
                float s = static_cast<float>(std::sin(static_cast<long double>(phi) + theta));
                float c = static_cast<float>(std::cos(static_cast<long double>(phi) + theta));
                s = meridian.Amplitude * s;
                c = meridian.Amplitude * c;
                s = k * s;
                c = k * c;
                canvas.SetPixels(Cx - Trunc(s), Cy - Trunc(c), meridian.Color);
            }
        }
    }

    // The hour ring on top: "23" just after the top-left, round to "00" at the left.
    const int D2 = std::min(W, H);
    const int OX2 = (W - D2) / 2 + 20;
    const int OY2 = (H - D2) / 2 + 20;
    const int R2 = (D2 - 40) / 2;
    canvas.Font.Color = clWhite;
    canvas.Font.SetSize(10);
    canvas.Pen.Color = CardioidLineColor;
    canvas.Brush.Color = CardioidLineColor;
    canvas.SetBkMode(TBkMode::Transparent);
    for (int k = 1; k <= 24; ++k) {
        const long double b = 2 * k * Pi / 24 - Pi / 2;
        const int Px = OX2 + R2 + Trunc(R2 * std::sin(b));
        const int Py = OY2 + R2 + Trunc(R2 * std::cos(b));
        canvas.Ellipse(Px - 12, Py - 12, Px + 12, Py + 12);
        // The hour 24 - k with two digits: the "HH" of "HH:mm".
        const std::string label = MinuteText((24 - k) * 60).substr(0, 2);
        canvas.TextOut(Px - canvas.TextWidth(label) / 2, Py - canvas.TextHeight(label) / 2, label);
    }
}

void TFormCardioids::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFormCardioids::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void TFormCardioids::RetranslateUi() { setWindowTitle(tr("Cardioids")); }

} // namespace cv
