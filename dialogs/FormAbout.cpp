#include "dialogs/FormAbout.h"

#include "canvas/Colors.h"
#include "canvas/qt/QtCanvas.h"
#include "platform/FileVersion.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Place.h"
#include "platform/qt/ProgramFiles.h"
#include "settings/InterfaceLanguage.h"
#include "settings/SettingsStore.h"
#include "view/Contrast.h"
#include "view/ImageList.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>


namespace cv {

namespace {

constexpr int Border = 10;
constexpr int LogoSize = 96;
constexpr int TextLeft = 120;
constexpr int TitleHeight = 16;

// The site's address from the build; without one, the help pages shipped with the program, laid
// out like the site (index.html, english/index.html).
QString BuildSiteAddress() {
    const QString address = QStringLiteral(LUMIVARA_SITE_ADDRESS);
    if (!address.isEmpty())
        return address;
    return QUrl::fromLocalFile(HelpFolder() + QLatin1Char('/')).toString();
}

using platform::PlaceLabel;

} // namespace

TFormAbout::TFormAbout(QWidget* parent)
    : QDialog(parent), OpenUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setObjectName(QStringLiteral("FormAbout"));
    // Only the main window ends the program when it closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    // A fixed dialog border: no resizing, no minimize or maximize box.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(platform::TahomaFont(13));

    Image1 = PlaceLabel(this, "Image1", {Border, Border});
    Image1->setFixedSize(LogoSize, LogoSize);
    Image1->setPixmap(TImageList().ProgramIcon().pixmap(LogoSize, LogoSize));

    LabelTitle = PlaceLabel(this, "LabelTitle", {TextLeft, 15});
    QFont titleFont = platform::TahomaFont(TitleHeight);
    titleFont.setBold(true);
    LabelTitle->setFont(titleFont);
    LabelCopyright = PlaceLabel(this, "LabelCopyright", {TextLeft, 40});
    LabelWorking = PlaceLabel(this, "LabelWorking", {TextLeft, 65});
    LabelProgrammer = PlaceLabel(this, "LabelProgrammer", {TextLeft, 90});
    LabelVersion = PlaceLabel(this, "LabelVersion", {TextLeft, 140});
    Label1 = PlaceLabel(this, "Label1", {TextLeft, 165});
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);

    LabelSite = PlaceLabel(this, "LabelSite", {TextLeft, 190});
    QFont linkFont = font();
    linkFont.setUnderline(true);
    LabelSite->setFont(linkFont);
    ShowLinkFocus(false);
    LabelSite->setCursor(Qt::PointingHandCursor);
    // Tab reaches the link, and Enter or Space opens it.
    LabelSite->setFocusPolicy(Qt::StrongFocus);
    LabelSite->installEventFilter(this);
    LabelNotice = PlaceLabel(this, "LabelNotice", {TextLeft, 215});

    SetSiteAddress(BuildSiteAddress());
    SetEmail(QStringLiteral(LUMIVARA_EMAIL));
    RetranslateUi();
}

void TFormAbout::SetSettings(const TSettingsStore& settings) { Settings = &settings; }

void TFormAbout::SetSiteAddress(const QString& address) {
    SiteAddressValue = address;
    // The host of a web address; the pages beside the program go by the product's name.
    const QUrl url(address);
    LabelSite->setText(url.isLocalFile() ? QStringLiteral("Lumivara") : url.host());
    FitToContent();
}

void TFormAbout::SetEmail(const QString& email) {
    Label1->setText(email);
    Label1->setVisible(!email.isEmpty());
    FitToContent();
}

void TFormAbout::SetUrlOpener(std::function<void(const QUrl&)> open) { OpenUrl = std::move(open); }

QString TFormAbout::VersionText(const QString& fileName) {
    const std::optional<std::string> version = platform::FileVersion(fileName.toStdU16String());
    return version ? QString::fromStdString(*version) : QStringLiteral("Version detection error!");
}

void TFormAbout::LabelSiteClick() {
    const QString address =
        SiteAddressValue + (Language() == TLanguage::English ? QStringLiteral("english/") : QString()) +
        QStringLiteral("index.html");
    // Nothing is told when no browser starts: the address is on the label for the user to type.
    OpenUrl(QUrl(address));
}

void TFormAbout::FormShow() {
    VersionShown = true;
    LabelVersion->setText(VersionText(QCoreApplication::applicationFilePath()));
    FitToContent();
}

TLanguage TFormAbout::Language() const { return Settings == nullptr ? TLanguage::English : Settings->Language(); }

void TFormAbout::FitToContent() {
    QRect content = Image1->geometry();
    for (QLabel* label : {LabelTitle, LabelCopyright, LabelWorking, LabelProgrammer, LabelVersion, Label1,
                          LabelSite, LabelNotice}) {
        label->adjustSize();
        if (!label->isHidden())
            content |= label->geometry();
    }
    setFixedSize(content.right() + 1 + Border, content.bottom() + 1 + Border);
}

void TFormAbout::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TFormAbout::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    else if (event->type() == QEvent::PaletteChange && LabelSite != nullptr)
        ShowLinkFocus(LabelSite->hasFocus());
    QDialog::changeEvent(event);
}

bool TFormAbout::eventFilter(QObject* watched, QEvent* event) {
    // A click is a left button released over the link.
    if (watched == LabelSite && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && LabelSite->rect().contains(mouse->position().toPoint())) {
            LabelSiteClick();
            return true;
        }
    }
    if (watched == LabelSite && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space) {
            LabelSiteClick();
            return true;
        }
    }
    if (watched == LabelSite && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        ShowLinkFocus(event->type() == QEvent::FocusIn);
    return QDialog::eventFilter(watched, event);
}

void TFormAbout::ShowLinkFocus(bool focused) {
    // The focused link is marked as the desktop marks a selection, in place, without moving. The
    // designed navy gives way to the scheme's link colour where it would not be read (dark schemes).
    const QPalette scheme = palette();
    LabelSite->setAutoFillBackground(focused);
    QPalette link = LabelSite->palette();
    link.setColor(QPalette::Window, scheme.color(QPalette::Highlight));
    link.setColor(QPalette::WindowText,
                  focused ? scheme.color(QPalette::HighlightedText)
                          : ReadableOn(scheme.color(QPalette::Window), ToQColor(clNavy), scheme.color(QPalette::Link)));
    LabelSite->setPalette(link);
}

void TFormAbout::RetranslateUi() {
    setWindowTitle(tr("About"));
    LabelTitle->setText(ProgramTitle());
    LabelCopyright->setText(tr("© 2026 Lumivara. All rights reserved."));
    LabelWorking->setText(tr("Idea and method: Lumivara"));
    LabelProgrammer->setText(tr("Programming: Lumivara"));
    // The design text until the window is first shown; from then on the program file's version.
    if (!VersionShown)
        LabelVersion->setText(tr("Ver"));
    LabelNotice->setText(tr("Traditional lore, not medical advice."));
    FitToContent();
}

} // namespace cv
