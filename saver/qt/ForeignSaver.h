#pragma once
// The saver drawing into a window of another program: XScreenSaver's window, the root window,
// or a preview pane. It draws a new frame at the window's size whenever it is due or the window
// changes its size; uncovering shows the frame already drawn.

#include <QObject>

namespace cv::platform {
class TForeignWindow;
}

namespace cv::saver {

class TSaverPicture;

class TForeignSaver : public QObject {
    Q_OBJECT
public:
    // window and picture must outlive the saver.
    TForeignSaver(platform::TForeignWindow& window, const TSaverPicture& picture, bool preview,
                  QObject* parent = nullptr);

    void Redraw();

private:
    platform::TForeignWindow& Window;
    const TSaverPicture& Picture;
    bool Preview;
};

} // namespace cv::saver
