#pragma once
// The cardioids window. For now only its frame, which the settings file places; the picture comes
// with its own work and reads the main window's state through the main window's accessors.

#include <QWidget>

namespace cv {

class TFormCardioids : public QWidget {
    Q_OBJECT
public:
    explicit TFormCardioids(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
};

} // namespace cv
