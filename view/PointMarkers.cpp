#include "view/PointMarkers.h"

#include "view/ImageList.h"

#include <QPainter>

namespace cv {

TPoints::TPoints(const TImageList& images, QWidget* parent) : QWidget(parent), ImageList(images) {
    resize(Side, Side);
}

void TPoints::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ImageList.Draw(painter, 2, 0, imgLuckyPoint);
}

} // namespace cv
