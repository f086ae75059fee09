// The tray icon of the main window, its menu and balloon, and hiding the minimized window to it.

#include "app/FormChronovital.h"

#include "app/TrayBalloon.h"
#include "settings/FormSettings.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>

namespace cv {

namespace {

constexpr int BalloonTimeout = 10000;
// The limits of the good zone, both included.
constexpr int GoodLow = 30;
constexpr int GoodHigh = 70;

// The texts keep the CR LF line breaks of the model; Qt's tooltips, balloons and labels break at
// "\n" alone and would show the CR.
QString ForDisplay(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// Platforms that draw into memory only have no notification area at all; asking them for an icon
// would only make Qt watch for a tray that cannot come.
bool PlatformHasNoDesktop() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

} // namespace

QString TFormChronovital::GoodPeriodsText(const std::array<TMeridian, MeridianCount>& meridians) {
    QString text;
    for (const TMeridian& meridian : meridians) {
        if (meridian.Percent < GoodLow || meridian.Percent > GoodHigh)
            continue;
        if (!text.isEmpty())
            text += QStringLiteral("\r\n");
        text += QString::fromStdString(meridian.Hint);
    }
    // The same word in both languages.
    return text.isEmpty() ? QStringLiteral("Not") : text;
}

void TFormChronovital::CreateTrayIcon() {
    TrayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };

    PopupMenuChronovital = new QMenu(this);
    PopupMenuChronovital->setObjectName(QStringLiteral("PopupMenuChronovital"));
    PopupMenuChronovital->addAction(ActionHelp);
    PopupMenuChronovital->addSeparator();
    PopupMenuChronovital->addAction(ActionShow);
    PopupMenuChronovital->addSeparator();
    PopupMenuChronovital->addAction(ActionExit);

    setWindowIcon(ImageListChronovital.ProgramIcon());
    TrayIconChronovital = new QSystemTrayIcon(ImageListChronovital.ProgramIcon(), this);
    TrayIconChronovital->setObjectName(QStringLiteral("TrayIconChronovital"));
    TrayIconChronovital->setContextMenu(PopupMenuChronovital);
    connect(TrayIconChronovital, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            TrayIconChronovitalClick();
    });
    // Shown for the whole run, also while no tray is there: Qt docks the icon when a tray
    // appears later.
    if (!PlatformHasNoDesktop())
        TrayIconChronovital->show();
}

void TFormChronovital::SetTrayAvailability(std::function<bool()> available) { TrayAvailable = std::move(available); }

bool TFormChronovital::HasTray() const { return TrayAvailable && TrayAvailable(); }

void TFormChronovital::UpdateTrayIcon() { TrayIconChronovital->setToolTip(ForDisplay(TrayIconHint)); }

void TFormChronovital::TrayIconChronovitalClick() { ShowGoodPeriods(); }

void TFormChronovital::ShowGoodPeriods() {
    const QString text = GoodPeriodsText(Meridians);
    if (HasTray()) {
        TrayIconChronovital->showMessage(ForDisplay(BalloonTitle), ForDisplay(text), QSystemTrayIcon::Information,
                                         BalloonTimeout);
    } else {
        // Without a tray there is no balloon: the tip comes in a balloon of our own.
        if (!Balloon)
            Balloon = std::make_unique<TTrayBalloon>();
        Balloon->ShowMessage(ForDisplay(BalloonTitle), ForDisplay(text), BalloonTimeout);
    }
    emit GoodPeriodsShown(text);
}

const TTrayBalloon* TFormChronovital::GetBalloon() const { return Balloon.get(); }

void TFormChronovital::FormWindowStateChange() {
    // Hidden only where the tray icon can bring the window back.
    if (!isMinimized() || Settings == nullptr || !Settings->Minimize() || !HasTray())
        return;
    // Hidden once the window system has finished minimizing, from the event loop.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isMinimized())
                hide();
        },
        Qt::QueuedConnection);
}

void TFormChronovital::ActionShowExecute() {
    setWindowState(Qt::WindowNoState);
    show();
    raise();
    activateWindow();
}

} // namespace cv
