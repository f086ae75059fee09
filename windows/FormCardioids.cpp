/*
 * An empty window whose title is set on construction and again on each language change.
 */
#include "windows/FormCardioids.h"

#include <QEvent>

namespace cv {

// Qt::Window keeps it a separate window even with a parent.
TFormCardioids::TFormCardioids(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FormCardioids"));
    setAttribute(Qt::WA_QuitOnClose, false);
    RetranslateUi();
}

void TFormCardioids::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void TFormCardioids::RetranslateUi() { setWindowTitle(tr("Cardioids")); }

} // namespace cv
