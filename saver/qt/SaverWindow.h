#pragma once
// The full-screen saver's window, one on every screen: it paints the frame for its own size and
// hands the user's keys and mouse to the input rule, which may end the saver. The pointer is
// hidden over it.

#include <QWidget>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QWheelEvent;

namespace cv::saver {

class TInputRule;
class TSaverPicture;

class TSaverWindow : public QWidget {
    Q_OBJECT
public:
    // picture and input must outlive the window; the windows of all screens share one rule.
    TSaverWindow(const TSaverPicture& picture, TInputRule& input, QWidget* parent = nullptr);

    // A key the system treats as a system key (Alt and what is pressed with it, F10): it does not
    // end the saver, as it would not on Windows.
    static bool IsSystemKey(int key, Qt::KeyboardModifiers modifiers);

    // This window takes the keyboard once it is on the screen, whatever had the focus before (a
    // message box that just closed): the first key must end the saver. One window of the saver's.
    void SetTakesKeyboard(bool takes) { TakesKeyboard = takes; }

signals:
    void QuitRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MouseEvent();

    const TSaverPicture& Picture;
    TInputRule& Input;
    bool TakesKeyboard = false;
    bool KeyboardTaken = false;
};

} // namespace cv::saver
