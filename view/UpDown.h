#pragma once
// The small pair of step arrows beside each header label. It keeps no position of its own: a
// click only says which way to step, and the owner moves the shown moment.

#include <QWidget>

class QToolButton;

namespace cv {

class TUpDown : public QWidget {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 20;
    static constexpr int DesignHeight = 31;

    explicit TUpDown(QWidget* parent = nullptr);

    QToolButton* UpButton() const { return Up; }
    QToolButton* DownButton() const { return Down; }

signals:
    // up is true for the upper arrow.
    void Changing(bool up);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* Up = nullptr;
    QToolButton* Down = nullptr;
};

} // namespace cv
