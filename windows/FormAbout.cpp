#include "windows/FormAbout.h"

#include <QEvent>

namespace cv {

TFormAbout::TFormAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormAbout"));
    // Only the main window ends the program when it closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    RetranslateUi();
}

void TFormAbout::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void TFormAbout::RetranslateUi() { setWindowTitle(tr("About")); }

} // namespace cv
