// The yardstick of the start-up benchmark: a bare Qt main window of about the main program's size,
// with a menu bar and a widget that paints shapes and a line of text, and the same watch
// for its first frame as the main program.

#include "platform/qt/FirstFrame.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace {

class TPicture : public QWidget {
public:
    TPicture() { setFixedSize(805, 550); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::darkBlue);
        for (int row = 0; row < 12; ++row)
            painter.fillRect(20 + row * 10, 60 + row * 40, 600 - row * 20, 24, QColor::fromHsv(row * 30, 120, 230));
        painter.drawEllipse(QPoint(700, 300), 80, 80);
        painter.drawText(20, 30, QStringLiteral("A bare main window, 12:00"));
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    for (const char* title : {"&File", "&View", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("Item"));
    }
    window.setCentralWidget(new TPicture);
    window.show();
    cv::platform::AfterFirstFrame(window.windowHandle(), {});
    return QApplication::exec();
}
