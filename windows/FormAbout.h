#pragma once
// The about window. For now only its frame: the version and the web site come with its own work.

#include <QDialog>

namespace cv {

class TFormAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFormAbout(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
};

} // namespace cv
