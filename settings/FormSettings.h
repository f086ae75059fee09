#pragma once
// The settings dialog: a view of the settings store. Its controls show the store's values, and
// every edit goes into the store at once, so there is no OK or Cancel; whoever needs a setting
// asks the store, never the dialog.

#include "model/ActivityModel.h"
#include "model/Language.h"

#include <array>

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTimeEdit;

namespace cv {

class TColorButton;
class TSettingsStore;

class TFormSettings : public QDialog {
    Q_OBJECT

public:
    // The store must outlive the dialog.
    explicit TFormSettings(TSettingsStore& store, QWidget* parent = nullptr);

    // The meridians' names beside the alerts' check boxes, in the program's language.
    void SetMeridianNames(const std::array<QString, MeridianCount>& names);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void ConnectControls();
    void RetranslateUi();
    // Sizes the check boxes to their captions and the two columns to hold them, then the dialog.
    void ArrangeColumns();
    // The birth date's month names (in the field and in its calendar) in the program's language,
    // whatever the system's.
    void ShowPickerLanguage(TLanguage language);
    // At construction and after every change of the store, whoever made it.
    void ShowStore();
    // The alert controls' values into the store.
    void StoreAlerts();
    // Escape closes the dialog; true when the key was used.
    bool FormKeyPress(QKeyEvent* event);

    TSettingsStore& Store;

    QGroupBox* GroupBox1 = nullptr; // "Program"
    QGroupBox* GroupBox2 = nullptr; // "User"
    QGroupBox* GroupBox3 = nullptr; // "Periods": the zone colours
    QCheckBox* CheckBoxMinimize = nullptr;
    QCheckBox* CheckBoxTips = nullptr;
    QSpinBox* SpinEditPeriod = nullptr;
    QCheckBox* CheckBoxColors = nullptr;
    QCheckBox* CheckBoxTimes = nullptr;
    QCheckBox* CheckBoxEnglish = nullptr;
    QLabel* Label1 = nullptr; // "Name:"
    QLabel* Label2 = nullptr; // "Day and time of birth:"
    QLabel* Label3 = nullptr; // "Good:"
    QLabel* Label4 = nullptr; // "50/50:"
    QLabel* Label5 = nullptr; // "Bad:"
    QLabel* LabelPalette = nullptr; // "Palette:"
    QComboBox* ComboBoxPalette = nullptr;
    TColorButton* ColorButtonGood = nullptr;
    TColorButton* ColorButtonSoso = nullptr;
    TColorButton* ColorButtonBad = nullptr;
    QLineEdit* EditNames = nullptr;
    QDateTimeEdit* DateTimePickerBirth = nullptr;
    // "Alerts": which meridians, what of them, how early, and the quiet hours.
    QGroupBox* GroupBoxAlerts = nullptr;
    std::array<QCheckBox*, MeridianCount> CheckBoxAlertMeridians{};
    QCheckBox* CheckBoxAlertZones = nullptr;
    QCheckBox* CheckBoxAlertPoints = nullptr;
    QLabel* LabelAlertBefore = nullptr;
    QSpinBox* SpinEditAlertBefore = nullptr;
    QLabel* LabelQuiet = nullptr;
    QTimeEdit* TimeEditQuietFrom = nullptr;
    QTimeEdit* TimeEditQuietTo = nullptr;
};

} // namespace cv
