// What the drawing adds to the controls of the main window: the pictures of the image list on the
// header, the row icons and the time slider, and the slider's mouse, which sets the time of day.

#include "app/FormChronovital.h"
#include "view/ImageList.h"
#include "view/SpeedButton.h"

#include <QLabel>
#include <QMouseEvent>

namespace cv {

namespace {

constexpr QSize PictureSize(TImageList::PictureSize, TImageList::PictureSize);
// The slider's arrow sits low in the button, pointing at the ruler's marks.
constexpr int SliderGlyphMargin = 3;

QPoint Position(const QMouseEvent& event) {
    return event.position().toPoint();
}

} // namespace

void TFormChronovital::CreateDrawing() {
    ImageDate->setPixmap(ImageListChronovital.Icon(imgCalendar).pixmap(PictureSize));
    ImageTime->setPixmap(ImageListChronovital.Icon(imgClock).pixmap(PictureSize));
    const QPixmap bubble = ImageListChronovital.SpeechBubble().pixmap(PictureSize);
    for (QLabel* image : Images)
        image->setPixmap(bubble);

    SpeedButtonTime->SetGlyph(ImageListChronovital.Icon(imgTimeSlider), SliderGlyphMargin);
    SpeedButtonTime->SetOnMouseDown([this](const QMouseEvent& event) {
        SpeedButtonTimeMouseDown(event.button(), Position(event).x(), Position(event).y());
    });
    SpeedButtonTime->SetOnMouseMove([this](const QMouseEvent& event) {
        SpeedButtonTimeMouseMove(Position(event).x(), Position(event).y());
    });
    SpeedButtonTime->SetOnMouseUp(
        [this](const QMouseEvent& event) { SpeedButtonTimeMouseUp(event.button()); });
}

} // namespace cv
