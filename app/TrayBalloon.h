#pragma once
// A small balloon of our own for the good-periods tip, for desktops without a notification area:
// a frameless window near the bottom right corner of the screen that does not take the focus and
// closes itself after its time-out or when clicked.

#include <QFrame>

class QLabel;
class QMouseEvent;
class QTimer;

namespace cv {

class TTrayBalloon : public QFrame {
    Q_OBJECT

public:
    explicit TTrayBalloon(QWidget* parent = nullptr);

    // Shows title and text (lines separated by "\n") with the information icon for timeoutMs
    // milliseconds; a balloon already up takes the new texts and starts its time-out again.
    void ShowMessage(const QString& title, const QString& text, int timeoutMs);

    QString Title() const;
    QString Text() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void PlaceInCorner();

    QLabel* Icon = nullptr;
    QLabel* TitleLabel = nullptr;
    QLabel* TextLabel = nullptr;
    QTimer* Timeout = nullptr;
};

} // namespace cv
