/*
 * Paints the picture over a whole window and turns key presses, mouse moves and mouse presses into
 * questions to the shared input rule; when the rule says yes, QuitRequested goes out. Releases and
 * the wheel are accepted and dropped. For the window that takes the keyboard, showEvent installs
 * an event filter, and the first exposure seen there takes the focus and the grab.
 */
#include "saver/qt/SaverWindow.h"

#include "saver/InputRule.h"
#include "saver/qt/SaverPicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWindow>

namespace cv::saver {

TSaverWindow::TSaverWindow(const TSaverPicture& picture, TInputRule& input, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), Picture(picture),
      Input(input) {
    setObjectName(QStringLiteral("SaverWindow"));
    setWindowTitle(QStringLiteral("ChronovitalSaver"));
    // The picture covers the window itself; with these two attributes Qt does not erase the
    // background before each repaint, which could flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::BlankCursor);
    // Without tracking, Qt reports moves only while a button is held down.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

bool TSaverWindow::IsSystemKey(int key, Qt::KeyboardModifiers modifiers) {
    return key == Qt::Key_Alt || key == Qt::Key_F10 || modifiers.testFlag(Qt::AltModifier);
}

void TSaverWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Picture.Paint(painter, size(), false);
}

void TSaverWindow::keyPressEvent(QKeyEvent* event) {
    event->accept();
    // The system key test comes first, so the input rule is not even told of such a key.
    if (!IsSystemKey(event->key(), event->modifiers()) && Input.KeyDown())
        emit QuitRequested();
}

void TSaverWindow::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
}

void TSaverWindow::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    MouseEvent();
}

void TSaverWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    MouseEvent();
}

// A second click is one more press: the system's double click is nothing to the saver.
void TSaverWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    MouseEvent();
}

void TSaverWindow::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void TSaverWindow::wheelEvent(QWheelEvent* event) {
    event->accept();
}

void TSaverWindow::showEvent(QShowEvent* event) {
    // Only a window on the screen can be given the focus and the keyboard: the window system says
    // so by exposing the window, which the widget itself is not told.
    if (TakesKeyboard && !KeyboardTaken && windowHandle() != nullptr)
        windowHandle()->installEventFilter(this);
    QWidget::showEvent(event);
}

bool TSaverWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && !KeyboardTaken &&
        windowHandle()->isExposed()) {
        // Set before the calls below, which may bring further events: the keyboard is taken once,
        // and a later exposure or show does not repeat it.
        KeyboardTaken = true;
        windowHandle()->removeEventFilter(this);
        raise();
        activateWindow();
        setFocus(Qt::ActiveWindowFocusReason);
        grabKeyboard();
    }
    // The exposure is only observed; it still goes on to the window, which needs it to paint.
    return QWidget::eventFilter(watched, event);
}

void TSaverWindow::MouseEvent() {
    if (Input.MouseEvent())
        emit QuitRequested();
}

} // namespace cv::saver
