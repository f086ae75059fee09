#pragma once
// Every setting of the main program as one value, each with its default here and nowhere else.
// The settings file reads one and writes one, the store holds one while the program runs.

#include "model/ActivityModel.h"
#include "model/AlertSchedule.h"
#include "model/DateTime.h"
#include "model/Language.h"
#include "settings/Palette.h"

#include <QString>

namespace cv {

// The members in the order the file holds its keys.
struct TSettingsValues {
    // The main window's frame, top-left; a file without one centres the window on the screen.
    int MainLeft = 0;
    int MainTop = 0;
    bool Points = true;
    int CardioidsLeft = 0;
    int CardioidsTop = 0;
    // The file holds a place of the cardioids window. Only then are its keys written: a window
    // never shown has no place the user chose, and opens beside the main window.
    bool CardioidsSaved = false;
    bool Minimize = true;
    bool Tips = true;
    int Period = 15;
    bool Colors = true;
    bool Times = true;
    // The key "English". A file without it takes the system's language.
    TLanguage Language = TLanguage::English;
    TColor Good = RGBColor(0x00, 0x80, 0x00);
    TColor Soso = RGBColor(0xFF, 0xFF, 0x00);
    TColor Bad = RGBColor(0xFF, 0x00, 0x00);
    TPalette Palette = TPalette::Designed;
    // A file without a name takes the placeholder of its language.
    QString Names;
    TDateTime Birth = EncodeDateTime(2000, 1, 1);
    // The stored birth text when it could not be read as a date: written back as it was, so that
    // a date this program cannot read is never lost, until a birth date is chosen in its place.
    QString BirthUnread;
    bool Hint = false;
    TAlertChoice Alerts; // the section [Alerts]

    friend bool operator==(const TSettingsValues&, const TSettingsValues&) = default;
};

} // namespace cv
