#pragma once
// The about window: the program's logo, title, rights, makers, version and a link to the product
// site, which opens in the desktop's browser. Escape or the close box closes it.

#include "model/Language.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QUrl;

namespace cv {

class TSettingsStore;

class TFormAbout : public QDialog {
    Q_OBJECT
public:
    // The site and the e-mail address are those the build names; without a site the link opens
    // the help pages shipped with the program.
    explicit TFormAbout(QWidget* parent = nullptr);

    // The English setting chooses the language of the site's page at each click; until a store
    // is set the window is English. settings must outlive the window.
    void SetSettings(const TSettingsStore& settings);
    // The site's address, ending with "/": a web address, or a folder of pages as a file address.
    void SetSiteAddress(const QString& address);
    const QString& SiteAddress() const { return SiteAddressValue; }
    // An empty address hides the e-mail line.
    void SetEmail(const QString& email);
    // How the site is opened; the desktop's browser unless a test replaces it.
    void SetUrlOpener(std::function<void(const QUrl&)> open);

    // The file version of a program file ("2.0.0.1"), or "Version detection error!".
    static QString VersionText(const QString& fileName);

    // Opens the site's start page in the current language.
    void LabelSiteClick();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void ShowLinkFocus(bool focused);
    void RetranslateUi();
    TLanguage Language() const;
    // The window fits its content with a border of 10 pixels.
    void FitToContent();

    const TSettingsStore* Settings = nullptr;
    QString SiteAddressValue;
    bool VersionShown = false;
    std::function<void(const QUrl&)> OpenUrl;

    QLabel* Image1 = nullptr;
    QLabel* LabelTitle = nullptr;
    QLabel* LabelCopyright = nullptr;
    QLabel* LabelWorking = nullptr;
    QLabel* LabelProgrammer = nullptr;
    QLabel* LabelVersion = nullptr;
    QLabel* Label1 = nullptr; // the e-mail address
    QLabel* LabelSite = nullptr;
    // The program's advice is traditional lore, not a doctor's.
    QLabel* LabelNotice = nullptr;
};

} // namespace cv
