/*
 * An empty dialog that sets its title again whenever the language changes.
 */
#include "windows/FormHint.h"

#include <QEvent>

namespace cv {

TFormHint::TFormHint(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormHint"));
    // Qt ignores this dialog when deciding whether the last window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    RetranslateUi();
}

void TFormHint::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void TFormHint::RetranslateUi() { setWindowTitle(tr("Hint")); }

} // namespace cv
