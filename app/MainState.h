#pragma once
// The state of the main program and the operations on it: the shown moment and how the user moves
// it, the clock's tick, the birth date, the view filter, the lucky points, and the one refresh
// cycle, Recalculate, through which every change becomes visible. It knows no widget: the widgets
// read Shown() and repaint when the signals below say so.

#include "model/MinuteWatch.h"
#include "model/ShownState.h"
#include "platform/Clock.h"

#include <QObject>
#include <QString>
#include <QTimer>


namespace cv {

class TDataModuleDB;
class TMessageSink;
class TSettingsStore;

class TMainState : public QObject {
    Q_OBJECT

public:
    // The collaborators must outlive the state. now is where the present comes from.
    TMainState(TDataModuleDB& database, const TSettingsStore& settings, TMessageSink& messages,
               platform::NowFunction now, QObject* parent = nullptr);

    const TShownState& Shown() const { return State; }
    TDateTime GetCurrentDate() const { return State.CurrentDate; }
    TDateTime GetBirthDate() const { return State.BirthDate; }
    const TMeridian& GetMeridian(int i) const;
    const TPeriodTable& GetPeriods() const { return State.Periods; }
    int GetViewTag() const { return State.ViewTag; }
    bool IsRunning() const { return State.Running; }
    bool IsDragging() const { return State.Dragging; }
    bool IsShowPoints() const { return State.ShowPoints; }

    // Reads the twelve meridian rows in the current language, then shows the good view.
    void LoadMeridians();
    // A database that another program held locked is read again (every minute while it is
    // locked): once it can be read, the rows are read and the picture refreshed, in the same view.
    void RetryDatabase();
    // The refresh cycle: the header, every meridian's amplitude, percent and tips, the period
    // bounds and, unless the slider is being dragged, the lucky points.
    void Recalculate();
    // Refreshes the header only.
    void MakeDate();

    // The header's arrows: up steps forward, anything else back; the clock stops.
    void UpDownDayChangingEx(bool up);
    void UpDownMonthChangingEx(bool up);
    void UpDownYearChangingEx(bool up);
    void UpDownHourChangingEx(bool up);
    void UpDownMinuteChangingEx(bool up);
    // The time keys of the focused panels: minutes forward (or back, when negative); the clock
    // stops as with the arrows.
    void StepMinutes(int minutes);

    // "Now": the present, and the clock runs.
    void ActionNowExecute();
    // "Stop"/"Start".
    void ActionStopExecute();
    // "Birth": the birth moment, and the clock stops.
    void ActionBirthExecute();
    // "LP": shows or hides the lucky points.
    void ActionPointsExecute();
    // The view filter: 1 good, 0 50/50, -1 bad.
    void MenuItemGoodClick(int tag);
    // One tick of the clock: while it runs, the present, refreshed whole once in each new minute
    // (with the periodic tip when that minute is due for one), else only in the header.
    void TimeTick();

    // The time slider: touching it stops the clock; dragging it chooses the minute of the day.
    void StopClock();
    void SetDragging(bool dragging);
    void SetTimeOfDay(int minute);

    // From the settings at start-up and after the settings dialog; neither refreshes.
    void SetBirthDate(TDateTime birth);
    void SetShowPoints(bool show);

signals:
    // The shown moment changed: the header shows it.
    void DateChanged();
    // A refresh cycle ended: every picture repaints from Shown().
    void Recalculated();
    void RunningChanged(bool running);
    void ViewTagChanged(int tag);
    // The lucky points were computed anew or hidden.
    void PointsChanged();
    // The meridian rows were read (at start-up and after a change of language).
    void MeridiansLoaded();
    // The clock has reached a minute of the good-periods tip.
    void GoodPeriodsDue();

private:
    // Recalculate; false when the cycle failed and was cut short.
    bool RunRefresh();
    bool GoodPeriodsTipDue() const;
    void SetRunning(bool running);
    void StepShownMoment(TDateTime (*step)(TDateTime, int), int count);
    void RebuildPoints();
    bool ReadMeridianRows();
    void FollowDatabaseLock();

    TShownState State;
    TDataModuleDB& Database;
    const TSettingsStore& Settings;
    TMessageSink& Messages;
    platform::NowFunction Now;
    // The minute the last refresh showed: the clock refreshes whenever the present has left it.
    TMinuteWatch Refreshed;
    QTimer DatabaseRetry;
};

} // namespace cv
