#include "app/MainState.h"

#include "db/DataModuleDB.h"
#include "db/MessageSink.h"
#include "settings/SettingsStore.h"

#include <QApplication>

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

namespace cv {

TMainState::TMainState(TDataModuleDB& database, const TSettingsStore& settings, TMessageSink& messages,
                       platform::NowFunction now, QObject* parent)
    : QObject(parent), Database(database), Settings(settings), Messages(messages), Now(std::move(now)) {
    State.CurrentDate = Now();
    State.Running = true;
    DatabaseRetry.setInterval(std::chrono::minutes(1));
    connect(&DatabaseRetry, &QTimer::timeout, this, &TMainState::RetryDatabase);
}

const TMeridian& TMainState::GetMeridian(int i) const { return State.Meridians.at(static_cast<std::size_t>(i)); }

bool TMainState::ReadMeridianRows() {
    try {
        Database.ReadMeridians(State.Meridians, Settings.Language());
    } catch (const std::exception& error) {
        Database.ReportError(QString::fromUtf8(error.what()));
        return false;
    }
    FollowDatabaseLock();
    return true;
}

void TMainState::LoadMeridians() {
    if (!ReadMeridianRows())
        return;
    emit MeridiansLoaded();
    MenuItemGoodClick(ViewGood);
}

void TMainState::RetryDatabase() {
    if (!Database.Reopen()) {
        FollowDatabaseLock();
        return;
    }
    if (!ReadMeridianRows())
        return;
    emit MeridiansLoaded();
    Recalculate();
}

void TMainState::FollowDatabaseLock() {
    if (!Database.IsLocked())
        DatabaseRetry.stop();
    else if (!DatabaseRetry.isActive())
        DatabaseRetry.start();
}

void TMainState::Recalculate() { RunRefresh(); }

bool TMainState::RunRefresh() {
    // Taken before the cycle, so that a cycle that fails is tried again in the next minute, not at
    // every tick of this one.
    Refreshed.Seen(State.CurrentDate);
    try {
        MakeDate();

        const float dateAngle = DayAngle(State.CurrentDate);
        const float birthAngle = DayAngle(State.BirthDate);
        const int minute = MinuteOfTheDay(State.CurrentDate);

        for (int i = 0; i < MeridianCount; ++i) {
            const auto k = static_cast<std::size_t>(i);
            TMeridian& meridian = State.Meridians[k];
            meridian.Amplitude = Amplitude(i, dateAngle, birthAngle);
            meridian.Percent = ActivityAt(i, minute, meridian.Amplitude);
            State.Tips[k] = meridian.Title + "\r\n" + Database.GetHintText(i, meridian.Percent).toStdString();
        }

        for (int i = 0; i < MeridianCount; ++i)
            State.ShortTexts[static_cast<std::size_t>(i)] = Database.GetShortText(i, State.ViewTag).toStdString();
        State.Periods = ComputePeriods(dateAngle, birthAngle);

        // While the slider is dragged the points of the last cycle stay: the lucky point scan is
        // the costly part of a cycle.
        if (!State.Dragging)
            RebuildPoints();
        FollowDatabaseLock();
        emit Recalculated();
        return true;
    } catch (const std::exception& error) {
        Messages.ShowMessage(QStringLiteral("Ошибка функции пересчета данных: ") + QString::fromUtf8(error.what()));
        return false;
    }
}

bool TMainState::GoodPeriodsTipDue() const {
    // The tick box "Tip every (min):" turns the periodic tips on.
    return Settings.Tips() && MinuteOf(State.CurrentDate) % Settings.Period() == 0;
}

void TMainState::MakeDate() { emit DateChanged(); }

void TMainState::RebuildPoints() {
    std::vector<TLuckyPointMark> points;
    if (State.ShowPoints) {
        for (const TLuckyPoint& point : ComputeLuckyPoints(DayAngle(State.CurrentDate), DayAngle(State.BirthDate))) {
            // The point texts are stored under the code 2, whatever the point's percent.
            points.push_back({point, MinuteText(point.Minute),
                              Database.GetPointText(point.Meridian, point.Dominate, 2).toStdString()});
        }
    }
    // The points belong to the day: the minutes of one day find the same ones, and the markers are
    // made anew only when the points or their texts differ.
    if (points == State.Points)
        return;
    State.Points = std::move(points);
    emit PointsChanged();
}

void TMainState::SetRunning(bool running) {
    State.Running = running;
    emit RunningChanged(running);
}

void TMainState::StepShownMoment(TDateTime (*step)(TDateTime, int), int count) {
    SetRunning(false);
    try {
        State.CurrentDate = step(State.CurrentDate, count);
    } catch (const std::out_of_range&) {
        // The calendar ends at the years 1 and 9999: the shown moment stays where it is.
        QApplication::beep();
        return;
    }
    Recalculate();
}

void TMainState::UpDownDayChangingEx(bool up) { StepShownMoment(IncDay, up ? 1 : -1); }
void TMainState::UpDownMonthChangingEx(bool up) { StepShownMoment(IncMonth, up ? 1 : -1); }
void TMainState::UpDownYearChangingEx(bool up) { StepShownMoment(IncYear, up ? 1 : -1); }
void TMainState::UpDownHourChangingEx(bool up) { StepShownMoment(IncHour, up ? 1 : -1); }
void TMainState::UpDownMinuteChangingEx(bool up) { StepShownMoment(IncMinute, up ? 1 : -1); }
void TMainState::StepMinutes(int minutes) { StepShownMoment(IncMinute, minutes); }

void TMainState::ActionNowExecute() {
    State.CurrentDate = Now();
    Recalculate();
    SetRunning(true);
}

void TMainState::ActionStopExecute() {
    SetRunning(!State.Running);
    if (State.Running)
        ActionNowExecute();
}

void TMainState::ActionBirthExecute() {
    State.CurrentDate = State.BirthDate;
    SetRunning(false);
    Recalculate();
}

void TMainState::ActionPointsExecute() {
    State.ShowPoints = !State.ShowPoints;
    RebuildPoints();
}

void TMainState::MenuItemGoodClick(int tag) {
    State.ViewTag = tag;
    emit ViewTagChanged(tag);
    Recalculate();
}

void TMainState::TimeTick() {
    if (!State.Running)
        return;
    State.CurrentDate = Now();
    // A new minute, whatever second the tick lands on: a tick late by a moment must not skip it.
    if (!Refreshed.IsNew(State.CurrentDate)) {
        MakeDate();
        return;
    }
    // The periodic tip belongs to the running clock alone: a step, a drag or "Now" that lands on
    // such a minute shows none.
    if (RunRefresh() && GoodPeriodsTipDue())
        emit GoodPeriodsDue();
}

void TMainState::StopClock() { SetRunning(false); }

void TMainState::SetDragging(bool dragging) { State.Dragging = dragging; }

void TMainState::SetTimeOfDay(int minute) {
    const TDateTime shown = State.CurrentDate;
    State.CurrentDate = EncodeDateTime(YearOf(shown), MonthOf(shown), DayOf(shown), minute / 60, minute % 60, 0, 0);
    Recalculate();
}

void TMainState::SetBirthDate(TDateTime birth) { State.BirthDate = birth; }

void TMainState::SetShowPoints(bool show) { State.ShowPoints = show; }

} // namespace cv
