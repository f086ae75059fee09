#include "app/TrayIcon.h"

#include "app/TrayBalloon.h"
#include "platform/qt/PlainText.h"
#include "view/ImageList.h"

#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

namespace cv {

namespace {

constexpr int BalloonTimeout = 10000;

// Platforms that draw into memory only have no notification area at all; asking them for an icon
// would only make Qt watch for a tray that cannot come.
bool PlatformHasNoDesktop() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

} // namespace

TTrayIcon::TTrayIcon(QWidget& window, const TImageList& images, QAction* help, QAction* show, QAction* exit)
    : QObject(&window), TrayAvailable([] { return QSystemTrayIcon::isSystemTrayAvailable(); }) {
    PopupMenuChronovital = new QMenu(&window);
    PopupMenuChronovital->setObjectName(QStringLiteral("PopupMenuChronovital"));
    PopupMenuChronovital->addAction(help);
    PopupMenuChronovital->addSeparator();
    PopupMenuChronovital->addAction(show);
    PopupMenuChronovital->addSeparator();
    PopupMenuChronovital->addAction(exit);

    TrayIconChronovital = new QSystemTrayIcon(images.ProgramIcon(), &window);
    TrayIconChronovital->setObjectName(QStringLiteral("TrayIconChronovital"));
    TrayIconChronovital->setContextMenu(PopupMenuChronovital);
    connect(TrayIconChronovital, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            emit TrayIconChronovitalClick();
    });
    // Shown for the whole run, also while no tray is there: Qt docks the icon when a tray
    // appears later.
    if (!PlatformHasNoDesktop())
        TrayIconChronovital->show();
}

TTrayIcon::~TTrayIcon() = default;

QString TTrayIcon::GoodPeriodsText(const std::array<TMeridian, MeridianCount>& meridians) {
    QString text;
    for (const TMeridian& meridian : meridians) {
        if (ZoneOf(meridian.Percent) != TZone::Good)
            continue;
        if (!text.isEmpty())
            text += QStringLiteral("\r\n");
        text += QString::fromStdString(meridian.Hint);
    }
    // The same word in both languages.
    return text.isEmpty() ? QStringLiteral("Not") : text;
}

void TTrayIcon::SetTexts(const QString& applicationTitle) {
    Hint = applicationTitle + QStringLiteral("\r\n") + tr("LMB- good periods") + QStringLiteral("\r\n") +
           tr("RMB- menu");
    BalloonTitle = QStringLiteral("\r\n") + tr("Successful periods");
    TrayIconChronovital->setToolTip(platform::PlainToolTip(Hint));
}

void TTrayIcon::ShowGoodPeriods(const std::array<TMeridian, MeridianCount>& meridians) {
    const QString text = GoodPeriodsText(meridians);
    ShowBalloon(BalloonTitle, text);
    emit GoodPeriodsShown(text);
}

void TTrayIcon::ShowBalloon(const QString& title, const QString& text) {
    if (HasTray()) {
        // Qt's own balloon and the Windows one show title and text as plain text.
        TrayIconChronovital->showMessage(platform::PlainLines(title), platform::PlainLines(text),
                                         QSystemTrayIcon::Information, BalloonTimeout);
    } else {
        // Without a tray there is no balloon: the text comes in a balloon of our own.
        if (!Balloon)
            Balloon = std::make_unique<TTrayBalloon>();
        Balloon->ShowMessage(platform::PlainLines(title), platform::PlainLines(text), BalloonTimeout);
    }
}

void TTrayIcon::SetTrayAvailability(std::function<bool()> available) { TrayAvailable = std::move(available); }

bool TTrayIcon::HasTray() const { return TrayAvailable && TrayAvailable(); }

} // namespace cv
