#include "app/Program.h"

#include "app/Alerts.h"
#include "app/CalendarFile.h"
#include "app/FormChronovital.h"
#include "dialogs/FormAbout.h"
#include "dialogs/FormCardioids.h"
#include "dialogs/FormHint.h"
#include "platform/qt/DesktopNotifications.h"
#include "platform/qt/TerminationSignal.h"
#include "settings/FormSettings.h"
#include "view/Header.h"
#include "view/Indicators.h"
#include "view/PeriodsPanel.h"
#include "view/TimeRuler.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QSessionManager>
#include <QStandardPaths>

#include <array>

namespace cv {

// In the order they are made: the main window first, the windows it opens after it.
struct TProgram::TWindows {
    TWindows(TSettingsStore& settings, TDataModuleDB& database, TMessageSink& messages,
             platform::TMinuteClock& minutes, platform::NowFunction now, TImageList images)
        : State(database, settings, messages, now), Main(settings, State, messages, std::move(images)),
          Alerts(settings, State, database, now), Settings(settings), Messages(messages), Now(std::move(now)) {
        Main.Attach([this]() -> TFormAbout& { return About(); }, Cardioids, Hint,
                    [this]() -> TFormSettings& { return SettingsDialog(); });
        Cardioids.SetState(State.Shown());
        Hint.SetSettings(settings);
        WireState();
        WireEnd();
        // The window's clock thread counts the seconds it shows; the minute comes from here, also
        // while the window waits in the tray.
        QObject::connect(&minutes, &platform::TMinuteClock::MinuteChanged, &State, &TMainState::TimeTick);
        QObject::connect(&minutes, &platform::TMinuteClock::MinuteChanged, &Alerts, &TAlerts::Look);
        WireAlerts();
        QObject::connect(&Main, &TFormChronovital::CalendarExportWanted, &Main, [this] { ExportCalendar(); });
    }

    // The window's panels and commands step the state; the state's changes show in the window; the
    // tray's tips tell the state's good periods.
    void WireState() {
        TMainState* state = &State;
        THeader* header = &Main.Header();
        QObject::connect(header, &THeader::UpDownDayChangingEx, state, &TMainState::UpDownDayChangingEx);
        QObject::connect(header, &THeader::UpDownMonthChangingEx, state, &TMainState::UpDownMonthChangingEx);
        QObject::connect(header, &THeader::UpDownYearChangingEx, state, &TMainState::UpDownYearChangingEx);
        QObject::connect(header, &THeader::UpDownHourChangingEx, state, &TMainState::UpDownHourChangingEx);
        QObject::connect(header, &THeader::UpDownMinuteChangingEx, state, &TMainState::UpDownMinuteChangingEx);
        TTimeRuler* ruler = &Main.Ruler();
        QObject::connect(ruler, &TTimeRuler::SliderTouched, state, &TMainState::StopClock);
        QObject::connect(ruler, &TTimeRuler::DraggingChanged, state, &TMainState::SetDragging);
        QObject::connect(ruler, &TTimeRuler::TimeOfDayChosen, state, &TMainState::SetTimeOfDay);
        for (TFocusPanel* panel : std::initializer_list<TFocusPanel*>{ruler, &Main.Periods(), &Main.Indicators()})
            QObject::connect(panel, &TFocusPanel::TimeStepped, state, &TMainState::StepMinutes);
        TCommands& c = Main.Commands();
        QObject::connect(c.ActionNow, &QAction::triggered, state, [state] { state->ActionNowExecute(); });
        QObject::connect(c.ActionStop, &QAction::triggered, state, [state] { state->ActionStopExecute(); });
        QObject::connect(c.ActionBirth, &QAction::triggered, state, [state] { state->ActionBirthExecute(); });
        QObject::connect(c.ActionPoints, &QAction::triggered, state, [state] { state->ActionPointsExecute(); });
        QObject::connect(&c, &TCommands::ViewChosen, state, &TMainState::MenuItemGoodClick);

        TFormChronovital* main = &Main;
        QObject::connect(state, &TMainState::DateChanged, main, &TFormChronovital::ShowDate);
        QObject::connect(state, &TMainState::Recalculated, main, &TFormChronovital::ShowRecalculated);
        QObject::connect(state, &TMainState::PointsChanged, main, &TFormChronovital::ShowPoints);
        QObject::connect(state, &TMainState::RunningChanged, main, &TFormChronovital::UpdateStartStop);
        QObject::connect(state, &TMainState::ViewTagChanged, main, &TFormChronovital::ShowView);
        QObject::connect(state, &TMainState::MeridiansLoaded, main, &TFormChronovital::MeridiansLoaded);
        // Every picture that shows a zone colour or the row options repaints at once.
        QObject::connect(&Settings, &TSettingsStore::AppearanceChanged, main, &TFormChronovital::ShowAppearance);
        QObject::connect(&Settings, &TSettingsStore::NamesChanged, main, &TFormChronovital::UpdateCaption);

        const auto tip = [this] { Main.Tray().ShowGoodPeriods(State.Shown().Meridians); };
        QObject::connect(state, &TMainState::GoodPeriodsDue, main, tip);
        QObject::connect(&Main.Tray(), &TTrayIcon::TrayIconChronovitalClick, main, tip);
    }

    // Whatever ends the program (the desktop session, a termination request) must not lose what
    // the user set: the session end saves, a termination request closes the window, which saves.
    // Nobody is there to answer a message then: it goes to the log, and one that is up closes, so
    // that the program ends promptly.
    void WireEnd() {
        // The window owns it: the request is heard as long as there is a window to close.
        auto* termination = new platform::TTerminationSignal(&Main);
        QObject::connect(termination, &platform::TTerminationSignal::TerminationRequested, &Main, [this] {
            Messages.SetUnattended(true);
            Main.close();
        });
        QObject::connect(qApp, &QGuiApplication::commitDataRequest, &Main, [this](QSessionManager&) {
            // The session may yet be cancelled: the user answers messages again after the save.
            Messages.SetUnattended(true);
            if (Main.IsShown())
                Main.SaveSettings();
            Messages.SetUnattended(false);
        });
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
        if (!WriteCalendarFile(path, State.GetBirthDate(), Now(), CalendarExportDays, meridians, texts, &error))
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
        QObject::connect(&State, &TMainState::MeridiansLoaded, &Main, [this] {
            if (SettingsDialogValue)
                ShowMeridianNames(*SettingsDialogValue);
        });
    }

    // Once the rows are read; until then the dialog keeps its boxes as they are.
    void ShowMeridianNames(TFormSettings& dialog) const {
        if (State.GetMeridian(0).Title.empty())
            return;
        std::array<QString, MeridianCount> names;
        for (int i = 0; i < MeridianCount; ++i)
            names[static_cast<std::size_t>(i)] = QString::fromStdString(State.GetMeridian(i).Title);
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

    TMainState State;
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

TProgram::TProgram(const QString& databasePath, TMessageSink& messages, platform::NowFunction now,
                   TImageList images)
    : Database(
          databasePath, [this] { return Settings.Language(); }, messages),
      Minutes(now) {
    if (Database.IsMissing())
        return;
    Windows = std::make_unique<TWindows>(Settings, Database, messages, Minutes, std::move(now), std::move(images));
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
