#pragma once
// The program's window shown with alerts chosen, for the alerts' tests.

#include "WindowFixture.h"

#include "app/Alerts.h"

#include <initializer_list>

inline const cv::TDateTime AlertsMorning = cv::EncodeDateTime(2024, 6, 15, 0, 5);

// The meridians and what of them to announce, without quiet hours.
inline cv::TAlertChoice Chosen(std::initializer_list<int> meridians, bool zones, bool points) {
    cv::TAlertChoice choice;
    for (const int i : meridians)
        choice.Meridians.set(static_cast<std::size_t>(i));
    choice.GoodZones = zones;
    choice.LuckyPoints = points;
    choice.QuietFrom = choice.QuietTo = 0;
    return choice;
}

// The fixture's window shown, without a tray, the alerts chosen and looked at once.
inline void StartAlerts(TWindowFixture& f, const cv::TAlertChoice& choice) {
    f.Main.Tray().SetTrayAvailability([] { return false; });
    f.Main.show();
    f.Settings.SetAlerts(choice);
    f.Program.Alerts().Look();
}
