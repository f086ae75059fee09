#pragma once
// The hint window that explains the main window. For now only its frame: the picture and the
// texts come with its own work. A dialog, so that Escape closes it.

#include <QDialog>

namespace cv {

class TFormHint : public QDialog {
    Q_OBJECT
public:
    explicit TFormHint(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
};

} // namespace cv
