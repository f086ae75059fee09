#pragma once
// A lucky point marker: the map pin of the image list on the periods panel, in the row of the
// point's dominant meridian and centred on its minute. Its hint tells the time and what the point
// means for the two meridians. Tab reaches each marker; the context-menu key or Shift+F10 shows
// its hint, and any other key goes on to the periods panel.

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
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const TImageList& ImageList;
};

} // namespace cv
