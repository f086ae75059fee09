#include "view/UpDown.h"

#include <QToolButton>

namespace cv {

namespace {

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow, const QString& name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    // Holding an arrow keeps stepping, as the arrows of a spin box do.
    button->setAutoRepeat(true);
    // Tab reaches each arrow, and Space steps as a click does.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent), Up(MakeArrow(this, Qt::UpArrow, QStringLiteral("Up"))),
      Down(MakeArrow(this, Qt::DownArrow, QStringLiteral("Down"))) {
    connect(Up, &QToolButton::clicked, this, [this] { emit Changing(true); });
    connect(Down, &QToolButton::clicked, this, [this] { emit Changing(false); });
    resize(DesignWidth, DesignHeight);
}

void TUpDown::resizeEvent(QResizeEvent*) {
    const int upper = height() / 2;
    Up->setGeometry(0, 0, width(), upper);
    Down->setGeometry(0, upper, width(), height() - upper);
}

} // namespace cv
