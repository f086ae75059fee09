#include "view/PointMarkers.h"

#include "app/FormChronovital.h"
#include "app/PaintBox.h"
#include "db/DataModuleDB.h"
#include "view/ImageList.h"
#include "view/Round.h"

#include <QLabel>
#include <QPainter>

namespace cv {

TPoints::TPoints(const TImageList& images, QWidget* parent) : QWidget(parent), ImageList(images) {
    resize(Side, Side);
}

void TPoints::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ImageList.Draw(painter, 2, 0, imgLuckyPoint);
}

void TFormChronovital::RebuildPointMarkers() {
    const int h = PanelPeriod->height() / MeridianCount;
    // The row icons stay; every marker goes before the new ones come.
    for (TPoints* marker : PanelPeriod->findChildren<TPoints*>(Qt::FindDirectChildrenOnly))
        delete marker;
    if (!ShowPoints || Database == nullptr)
        return;
    // The markers' hints stay up as long as the row icons' do.
    const int hintDuration = Images[0]->toolTipDuration();
    for (const TLuckyPoint& point : ComputeLuckyPoints(DayAngle(CurrentDate), DayAngle(BirthDate))) {
        auto* marker = new TPoints(ImageListChronovital, PanelPeriod);
        // HalfSlider left of the minute's x, with the picture 2 pixels into the marker: the
        // 16-pixel pin is centred on the minute, over the bars of the dominant meridian's row.
        marker->move(Round(static_cast<long double>(point.Minute) * MinuteScale) - HalfSlider,
                     point.Dominate * h + Round(h / 1.6L));
        marker->STime = QString::fromStdString(MinuteText(point.Minute));
        marker->IDominate = point.Dominate;
        marker->IMeridian = point.Meridian;
        marker->IPercent = point.Percent;
        marker->setCursor(Qt::WhatsThisCursor);
        marker->setToolTipDuration(hintDuration);
        // The point texts are stored under the code 2, whatever the point's percent.
        marker->setToolTip(marker->STime + QStringLiteral("\r\n") +
                           Database->GetPointText(point.Meridian, point.Dominate, 2));
        marker->show();
    }
}

} // namespace cv
