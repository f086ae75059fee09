#pragma once
// The alerts: at the start of a chosen meridian's good zone or at one of its lucky points, a
// notice with what begins, when it ends and the meridian's advice. The schedule is made for the
// real present and the birth date, for today and the next day, and made anew when the birth
// date, the alert choice or the day changes; the gate decides what is due at each look.

#include "model/AlertSchedule.h"
#include "platform/Clock.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace cv {

class TDataModuleDB;
class TMainState;
class TSettingsStore;

class TAlerts : public QObject {
    Q_OBJECT
public:
    // The collaborators must outlive the alerts; now is the local present.
    TAlerts(const TSettingsStore& settings, const TMainState& state, TDataModuleDB& database,
            platform::NowFunction now, QObject* parent = nullptr);

    // Looks at the clock and announces what is due: at each new minute, whether the window is shown
    // or in the tray.
    void Look();

    // The caption of the notice's action that brings the main window back.
    static QString ShowCaption();

    // What an event's alert says, in the program's language; the calendar export says the same.
    QString Summary(const TDayEvent& event) const;
    QString Body(const TDayEvent& event) const;

    // The alerts of the present schedule, for the tests.
    const std::vector<TAlert>& Schedule() const { return Alerts; }

signals:
    void AlertDue(const QString& summary, const QString& body);

private:
    void MakeSchedule(TDateTime today);

    const TSettingsStore& Settings;
    const TMainState& State;
    TDataModuleDB& Database;
    platform::NowFunction Now;
    TAlertGate Gate;
    std::vector<TAlert> Alerts;
    std::vector<TAlertMoment> Moments; // of Alerts, for the gate
    // What the schedule was made from: the day, the birth date, the choice.
    std::optional<std::chrono::year_month_day> ScheduledDay;
    TDateTime ScheduledBirth = 0;
    TAlertChoice ScheduledChoice;
};

} // namespace cv
