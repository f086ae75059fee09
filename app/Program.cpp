#include "app/Program.h"

#include "app/Alerts.h"
#include "app/CalendarFile.h"
#include "app/FormChronovital.h"
#include "dialogs/FormAbout.h"
#include "dialogs/FormCardioids.h"
#include "dialogs/FormHint.h"
#include "platform/qt/DesktopNotifications.h"
#include "settings/FormSettings.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include <array>

namespace cv {

// In the order they are made: the main window first, the windows it opens after it.
struct TProgram::TWindows {
    TWindows(TSettingsStore& settings, TDataModuleDB& database, TMessageSink& messages,
             platform::NowFunction now)
        : Main(settings, database, messages, now), Alerts(settings, Main.State(), database, now),
          Settings(settings), Messages(messages), Now(std::move(now)) {
        Main.Attach([this]() -> TFormAbout& { return About(); }, Cardioids, Hint,
                    [this]() -> TFormSettings& { return SettingsDialog(); });
        WireAlerts();
        QObject::connect(&Main, &TFormChronovital::CalendarExportWanted, &Main, [this] { ExportCalendar(); });
    }

    // The next days of the meridians chosen for alerts (all twelve when none is), from today.
    void ExportCalendar() {
        const QString path = QFileDialog::getSaveFileName(
            &Main, TFormChronovital::tr("Export to calendar"),
            QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("Lumivara.ics")),
            TFormChronovital::tr("Calendar files (*.ics)"));
        if (path.isEmpty())
            return;
        TMeridianSet meridians = Settings.Alerts().Meridians;
        if (meridians.none())
            meridians.set();
        const TCalendarFileTexts texts{[this](const TDayEvent& e) { return Alerts.Summary(e); },
                                       [this](const TDayEvent& e) { return Alerts.Body(e); }};
        QString error;
        if (!WriteCalendarFile(path, Main.State().GetBirthDate(), Now(), CalendarExportDays, meridians, texts, &error))
            Messages.ShowMessage(error);
    }

    // An alert goes to the desktop's notifications, else to the tray's balloon; the notice's Show
    // brings the window back as the tray's menu does. The dialog names the meridians as the
    // window does.
    void WireAlerts() {
        QObject::connect(&Alerts, &TAlerts::AlertDue, &Main, [this](const QString& summary, const QString& body) {
            const platform::TDesktopNotice notice{summary, body, QStringLiteral(LUMIVARA_APP_ID), TAlerts::ShowCaption()};
            platform::TDesktopNotifications& notifications = Notifications();
            if (!notifications.Available() || !notifications.Show(notice))
                Main.Tray().ShowBalloon(summary, body);
        });
        QObject::connect(&Main.State(), &TMainState::MeridiansLoaded, &Main, [this] {
            if (SettingsDialogValue)
                ShowMeridianNames(*SettingsDialogValue);
        });
    }

    // Once the rows are read; until then the dialog keeps its boxes as they are.
    void ShowMeridianNames(TFormSettings& dialog) const {
        if (Main.State().GetMeridian(0).Title.empty())
            return;
        std::array<QString, MeridianCount> names;
        for (int i = 0; i < MeridianCount; ++i)
            names[static_cast<std::size_t>(i)] = QString::fromStdString(Main.State().GetMeridian(i).Title);
        dialog.SetMeridianNames(names);
    }

    // Made after the first picture or at the first alert: setting up its look-up on the session
    // bus waits for the bus's answers.
    platform::TDesktopNotifications& Notifications() {
        if (!NotificationsValue) {
            NotificationsValue = std::make_unique<platform::TDesktopNotifications>();
            QObject::connect(NotificationsValue.get(), &platform::TDesktopNotifications::ShowRequested, &Main,
                             [this] { Main.ActionShowExecute(); });
        }
        return *NotificationsValue;
    }

    TFormAbout& About() {
        if (!AboutValue) {
            AboutValue = std::make_unique<TFormAbout>();
            Main.Adopt(*AboutValue);
        }
        return *AboutValue;
    }

    TFormSettings& SettingsDialog() {
        if (!SettingsDialogValue) {
            SettingsDialogValue = std::make_unique<TFormSettings>(Settings);
            Main.Adopt(*SettingsDialogValue);
            ShowMeridianNames(*SettingsDialogValue);
        }
        return *SettingsDialogValue;
    }

    TFormChronovital Main;
    // Each made at its first use or by TProgram::FinishStart, whichever comes first.
    std::unique_ptr<TFormAbout> AboutValue;
    TFormCardioids Cardioids;
    TFormHint Hint;
    std::unique_ptr<TFormSettings> SettingsDialogValue;
    TAlerts Alerts;
    std::unique_ptr<platform::TDesktopNotifications> NotificationsValue;
    TSettingsStore& Settings;
    TMessageSink& Messages;
    platform::NowFunction Now;
};

TProgram::TProgram(const QString& databasePath, TMessageSink& messages, platform::NowFunction now)
    : Database(
          databasePath, [this] { return Settings.Language(); }, messages) {
    if (!Database.IsMissing())
        Windows = std::make_unique<TWindows>(Settings, Database, messages, std::move(now));
}

TProgram::~TProgram() = default;

void TProgram::FinishStart() {
    if (!Windows)
        return;
    Windows->About();
    Windows->SettingsDialog();
    Windows->Notifications();
}

TFormChronovital& TProgram::Main() {
    return Windows->Main;
}
TFormAbout& TProgram::About() {
    return Windows->About();
}
TFormCardioids& TProgram::Cardioids() {
    return Windows->Cardioids;
}
TFormHint& TProgram::Hint() {
    return Windows->Hint;
}
TFormSettings& TProgram::SettingsDialog() {
    return Windows->SettingsDialog();
}
TAlerts& TProgram::Alerts() {
    return Windows->Alerts;
}

} // namespace cv
