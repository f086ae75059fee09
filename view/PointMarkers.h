#pragma once
// A lucky point marker: the map pin of the image list on the periods panel, in the row of the
// point's dominant meridian and centred on its minute. Its hint tells the time and what the point
// means for the two meridians.

#include <QString>
#include <QWidget>

namespace cv {

class TImageList;

class TPoints : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString STime MEMBER STime)
    Q_PROPERTY(int IMeridian MEMBER IMeridian)
    Q_PROPERTY(int IPercent MEMBER IPercent)

public:
    static constexpr int Side = 18;

    // images must outlive the marker.
    explicit TPoints(const TImageList& images, QWidget* parent = nullptr);

    QString STime;     // the point's time, "HH:mm"
    int IDominate = 0; // the dominant meridian, whose row holds the marker
    int IMeridian = 0; // the other meridian
    int IPercent = 0;  // the percent both share, in the good zone

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TImageList& ImageList;
};

} // namespace cv
