/*
 * Turns the schedule of day events into notices. Look remakes the schedule when what it was made
 * from has changed, asks the gate which moments are due, and emits AlertDue for each with the
 * texts of Summary and Body. These two read no schedule field, so they also serve events from
 * elsewhere.
 */
#include "app/Alerts.h"

#include "app/MainState.h"
#include "db/DataModuleDB.h"
#include "settings/SettingsStore.h"

namespace cv {

namespace {

// Real time of a local date-time by the system's time zone rules; where the system cannot place
// it, the local time itself, which is off by the zone's offset but never repeats or skips a day.
TRealTime RealTimeOf(TDateTime local) {
    const TDateTime utc = platform::UtcOfLocal(local).value_or(local);
    return std::chrono::floor<std::chrono::seconds>(std::chrono::sys_days{DateOf(utc)} + TimeOf(utc));
}

QString Clock(TDateTime t) { return QString::fromStdString(MinuteText(MinuteOfTheDay(t))); }

} // namespace

TAlerts::TAlerts(const TSettingsStore& settings, const TMainState& state, TDataModuleDB& database,
                 platform::NowFunction now, QObject* parent)
    : QObject(parent), Settings(settings), State(state), Database(database), Now(std::move(now)) {}

QString TAlerts::ShowCaption() { return tr("Show"); }

void TAlerts::Look() {
    const TDateTime now = Now();
    const TDateTime birth = State.GetBirthDate();
    // ScheduledDay starts empty and an empty optional differs from every date, so the first look
    // makes a schedule.
    if (ScheduledDay != DateOf(now) || ScheduledBirth != birth || !(ScheduledChoice == Settings.Alerts()))
        MakeSchedule(now);
    // The present goes through the same conversion as the schedule's moments. The indexes found in
    // Moments are used on Alerts, so both must keep the same order.
    for (const std::size_t i : Gate.Due(Moments, RealTimeOf(now)))
        emit AlertDue(Summary(Alerts[i].Event), Body(Alerts[i].Event));
}

void TAlerts::MakeSchedule(TDateTime today) {
    ScheduledDay = DateOf(today);
    ScheduledBirth = State.GetBirthDate();
    ScheduledChoice = Settings.Alerts();
    Alerts = ScheduleAlerts(ScheduledBirth, today, ScheduledChoice, RealTimeOf);
    Moments = AlertMoments(Alerts);
    Gate.Keep(Moments);
}

QString TAlerts::Summary(const TDayEvent& event) const {
    const QString name = QString::fromStdString(State.GetMeridian(event.Meridian).Title);
    if (event.Kind == TDayEventKind::GoodZone)
        return tr("%1: the good zone begins").arg(name);
    // Both titles go in with one arg call, so that a "%2" inside the first is not taken for a
    // placeholder.
    return tr("Lucky point: %1 and %2").arg(name, QString::fromStdString(State.GetMeridian(event.Other).Title));
}

QString TAlerts::Body(const TDayEvent& event) const {
    // The hint is looked up for the middle of the good range, not for the event's own percent.
    if (event.Kind == TDayEventKind::GoodZone)
        return tr("Until %1.").arg(Clock(event.End)) + QLatin1Char(' ') +
               Database.GetHintText(event.Meridian, (GoodZoneLow + GoodZoneHigh) / 2);
    return tr("At %1, both at %2%.").arg(Clock(event.Start)).arg(event.Percent) + QLatin1Char(' ') +
           Database.GetPointText(event.Other, event.Meridian, 2);
}

} // namespace cv
