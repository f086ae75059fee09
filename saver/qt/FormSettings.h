#pragma once
// The screen saver's settings dialog: the language of the saver's texts, the stars, the user's
// name and birth moment, and a short about box. "OK" writes the four values to the settings
// store; the close box writes nothing. The saver reads them at its next start.

#include "model/DateTime.h"
#include "saver/SaverSettings.h"

#include <QDialog>
#include <QUrl>

#include <functional>
#include <string>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QTimeEdit;

namespace cv::saver {

class TFormSettings : public QDialog {
    Q_OBJECT
public:
    // store must outlive the dialog; site is the product web site (ProductSite.h).
    TFormSettings(TSaverStore& store, QUrl site, QWidget* parent = nullptr);

    // Fills the controls and shows the dialog modally; returns when it has closed.
    void SetParam(TLanguage ALanguage, bool AStar, const std::string& AUser, TDateTime ABirth);
    // The filling alone, for a dialog shown some other way.
    void Fill(TLanguage ALanguage, bool AStar, const std::string& AUser, TDateTime ABirth);
    // What the controls hold now.
    TSaverSettings Values() const;

    // The page the site link opens now, in the language ticked.
    QUrl SitePage() const;
    // Seams for tests, each with the default the program runs with: how the site page is opened
    // (the desktop's browser) and how a failed write is told (a message box).
    void SetSiteOpener(std::function<bool(const QUrl&)> open);
    void SetErrorReporter(std::function<void(const QString&)> report);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void FormShow();
    void CheckBoxEnglishClick();
    // The language the English box chooses.
    TLanguage Language() const;
    void LabelSiteClick();
    void FormClose();

    TSaverStore& Store;
    QUrl Site;
    std::function<bool(const QUrl&)> OpenSite;
    std::function<void(const QString&)> ReportError;

    QCheckBox* CheckBoxEnglish = nullptr;
    QCheckBox* CheckBoxStar = nullptr;
    QLabel* LabelUser = nullptr;
    QLineEdit* EditUser = nullptr;
    QLabel* LabelDate = nullptr;
    QDateEdit* DateTimePickerDate = nullptr;
    QLabel* LabelTime = nullptr;
    QTimeEdit* DateTimePickerTime = nullptr;
    QGroupBox* GroupBoxAbout = nullptr;
    QLabel* LabelCopyright = nullptr;
    QLabel* LabelCreator = nullptr;
    QLabel* LabelProgrammer = nullptr;
    QLabel* LabelWare = nullptr;
    QLabel* LabelVersion = nullptr;
    QLabel* Label9 = nullptr; // the maker's contact address
    QLabel* LabelSite = nullptr;
    QPushButton* BitBtnOk = nullptr;
};

} // namespace cv::saver
