#include "saver/qt/ForeignSaver.h"

#include "platform/qt/ForeignWindow.h"
#include "saver/qt/SaverPicture.h"

namespace cv::saver {

TForeignSaver::TForeignSaver(platform::TForeignWindow& window, const TSaverPicture& picture, bool preview,
                             QObject* parent)
    : QObject(parent), Window(window), Picture(picture), Preview(preview) {
    connect(&Window, &platform::TForeignWindow::Resized, this, &TForeignSaver::Redraw);
}

void TForeignSaver::Redraw() {
    const QSize size = Window.Size();
    if (size.isEmpty())
        return;
    // The other program handles the keys here: no close hint.
    Window.Show(Picture.Render(size, Preview, false));
}

} // namespace cv::saver
