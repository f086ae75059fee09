#pragma once
// The settings dialog. It is also where the settings live while the program runs: the rest of
// the program asks its accessors for a value at the moment it needs it, and every change acts at
// once through the signals below (there is no OK or Cancel).

#include "model/ActivityModel.h"
#include "model/DateTime.h"

#include <QDialog>
#include <QString>
#include <QTranslator>

class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace cv {

class TColorButton;

class TFormSettings : public QDialog {
    Q_OBJECT

public:
    static constexpr int MinPeriod = 15;
    static constexpr int MaxPeriod = 60;
    static constexpr int MaxNamesLength = 30;
    // The picker's range: 1 October 1752 00:00 .. 31 December 9999 23:59.
    static TDateTime MinBirth();
    static TDateTime MaxBirth();

    explicit TFormSettings(QWidget* parent = nullptr);
    ~TFormSettings() override;

    // "Minimize to tray".
    bool Minimize() const;
    void SetMinimize(bool value);
    // "Tip every (min):". When ticked, the main window shows a tip every Period() minutes;
    // when cleared, no periodic tips.
    bool Tips() const;
    void SetTips(bool value);
    // Minutes between two tips, always MinPeriod..MaxPeriod; the setter clamps.
    int Period() const;
    void SetPeriod(int minutes);
    // "Show meridian color".
    bool Colors() const;
    void SetColors(bool value);
    // "Show time periods".
    bool Times() const;
    void SetTimes(bool value);
    // "English": the language of every text; cleared means Russian.
    bool English() const;
    void SetEnglish(bool value);
    // Zone colours of the periods panel.
    TColor Good() const;
    void SetGood(TColor color);
    TColor Soso() const;
    void SetSoso(TColor color);
    TColor Bad() const;
    void SetBad(TColor color);
    // The user's name, at most MaxNamesLength characters; the setter cuts a longer one.
    QString Names() const;
    void SetNames(const QString& names);
    // Birth date and time; the setter clamps to MinBirth()..MaxBirth().
    TDateTime Birth() const;
    void SetBirth(TDateTime birth);

signals:
    // The language switched (the translator is already installed or removed): reload the rows.
    void EnglishChanged(bool english);
    // Colors, Times or one of the zone colours changed: repaint the periods panel.
    void AppearanceChanged();
    // The user's name changed: refresh the caption.
    void NamesChanged(const QString& names);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void RetranslateUi();
    // Escape closes the dialog; true when the key was used.
    bool FormKeyPress(QKeyEvent* event);
    void CheckBoxEnglishChange();
    void CheckBoxColorsChange();
    void EditNamesChange();

    QTranslator m_russian;
    bool m_russianInstalled = false;

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QCheckBox* CheckBoxMinimize = nullptr;
    QCheckBox* CheckBoxTips = nullptr;
    QSpinBox* SpinEditPeriod = nullptr;
    QCheckBox* CheckBoxColors = nullptr;
    QCheckBox* CheckBoxTimes = nullptr;
    QCheckBox* CheckBoxEnglish = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    TColorButton* ColorButtonGood = nullptr;
    TColorButton* ColorButtonSoso = nullptr;
    TColorButton* ColorButtonBad = nullptr;
    QLineEdit* EditNames = nullptr;
    QDateTimeEdit* DateTimePickerBirth = nullptr;
};

} // namespace cv
