// The main window on a Windows screen at twice the usual scale (LogPixels 192, set by
// at-twice-the-scale.sh), under Wine: it comes up at twice its size, and its pictures are drawn
// from their large copies, not stretched from the small ones.

#include "WindowFixture.h"

#include "view/ImageList.h"
#include "view/PointMarkers.h"

#include <QPainter>
#include <QScreen>
#include <QtTest>

#include <windows.h>

namespace {

const cv::TDateTime MarchDay = cv::EncodeDateTime(2024, 3, 15, 10, 7, 30);

// The window's client area as the screen shows it, in the screen's own pixels.
QImage OnScreen(const QWidget& window) {
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The largest difference of a colour channel between two pictures of the same size.
int Difference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// A picture of the image list painted on a background at the given scale of its pixels, as a
// painter on a surface of that device pixel ratio paints it.
QImage Painted(const QImage& background, const QPixmap& picture) {
    QImage image = background;
    image.setDevicePixelRatio(2);
    QPainter painter(&image);
    painter.drawPixmap(QRect(0, 0, cv::TImageList::PictureSize, cv::TImageList::PictureSize), picture);
    painter.end();
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace

class TestHighDpi : public QObject {
    Q_OBJECT

private slots:
    void twiceTheSize();
    void picturesFromTheirLargeCopies();
};

void TestHighDpi::twiceTheSize() {
    TWindowFixture f(MarchDay, "[Chronovital]\nHint=1\nEnglish=1\n");
    f.Main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.Main));
    QCOMPARE(f.Main.devicePixelRatio(), 2.0);

    // The system's window: twice the size Qt lays the window out in.
    RECT client{};
    QVERIFY(GetClientRect(reinterpret_cast<HWND>(f.Main.winId()), &client));
    QCOMPARE(QSize(client.right - client.left, client.bottom - client.top), f.Main.size() * 2);
    // The same layout as at the usual scale: a fixed size, not one squeezed to fit.
    QCOMPARE(f.Main.minimumSize(), f.Main.maximumSize());
    QCOMPARE(f.Main.size(), f.Main.minimumSize());
}

void TestHighDpi::picturesFromTheirLargeCopies() {
    TWindowFixture f(MarchDay, "[Chronovital]\nHint=1\nEnglish=1\nPoints=1\nBirth=01.01.2000 00:00:00\n");
    f.Main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.Main));
    const QList<cv::TPoints*> markers =
        f.Find<QWidget>(QStringLiteral("PanelPeriod"))->findChildren<cv::TPoints*>(Qt::FindDirectChildrenOnly);
    QVERIFY(!markers.isEmpty());
    cv::TPoints* marker = markers.front();
    QVERIFY(marker->isVisible());
    // The marker's picture in the screen's pixels: PictureSize square from (2, 0) of the marker.
    const QRect picture(marker->mapTo(&f.Main, QPoint(2, 0)) * 2,
                        QSize(cv::TImageList::PictureSize, cv::TImageList::PictureSize) * 2);

    QTRY_VERIFY(OnScreen(f.Main).size() == f.Main.size() * 2);
    const QImage shown = OnScreen(f.Main).copy(picture);
    marker->hide();
    QTest::qWait(300);
    const QImage background = OnScreen(f.Main).copy(picture);
    QVERIFY(shown != background);

    const cv::TImageList images;
    const QIcon icon = images.Icon(cv::imgLuckyPoint);
    const QSize size(cv::TImageList::PictureSize, cv::TImageList::PictureSize);
    const QImage sharp = Painted(background, icon.pixmap(size, 2.0));
    const QImage stretched = Painted(background, icon.pixmap(size, 1.0));
    // The two can be told apart, and the screen shows the sharp one.
    QVERIFY(Difference(sharp, stretched) > 40);
    QVERIFY2(Difference(shown, sharp) <= 8, qPrintable(QString::number(Difference(shown, sharp))));
}

QTEST_MAIN(TestHighDpi)
#include "test_high_dpi.moc"
