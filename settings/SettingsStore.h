#pragma once
// The settings of the main program while it runs. The settings dialog edits them, the
// settings file reads and writes them, and the rest of the program reads plain values here at the
// moment it needs one; every change is announced, so that it takes effect at once.

#include "settings/SettingsValues.h"

#include <QObject>
#include <QString>

namespace cv {

class TSettingsStore : public QObject {
    Q_OBJECT

public:
    static constexpr int MinPeriod = 15;
    static constexpr int MaxPeriod = 60;
    static constexpr int MaxNamesLength = 30;
    // The birth date's range: 1 October 1752 00:00 .. 31 December 9999 23:59.
    static TDateTime MinBirth();
    static TDateTime MaxBirth();

    // The defaults of TSettingsValues, with no name yet and the language until the settings file
    // is read.
    explicit TSettingsStore(TLanguage language = TLanguage::English);

    // Every setting, the window places, Points and Hint included, which the store only keeps.
    const TSettingsValues& Values() const { return Value; }
    // Sets each value through its setter below, in the order the file holds them (Minimize, Tips,
    // Period, Colors, Times, Language, Good, Soso, Bad, Palette, Names, Birth, then the alerts),
    // so that each change is announced and a value out of range arrives in range; the rest is kept
    // as it comes. A birth text that could not be read stays only while the birth is the one
    // values holds.
    void SetValues(const TSettingsValues& values);

    // "Minimize to tray".
    bool Minimize() const { return Value.Minimize; }
    void SetMinimize(bool value);
    // "Tip every (min):". When set, the main window shows a tip every Period() minutes.
    bool Tips() const { return Value.Tips; }
    void SetTips(bool value);
    // Minutes between two tips, always MinPeriod..MaxPeriod; the setter clamps.
    int Period() const { return Value.Period; }
    void SetPeriod(int minutes);
    // "Show meridian color".
    bool Colors() const { return Value.Colors; }
    void SetColors(bool value);
    // "Show time periods".
    bool Times() const { return Value.Times; }
    void SetTimes(bool value);
    // The language of every text ("English" in the dialog and the file; cleared means Russian).
    TLanguage Language() const { return Value.Language; }
    void SetLanguage(TLanguage language);
    // Zone colours.
    TColor Good() const { return Value.Good; }
    void SetGood(TColor color);
    TColor Soso() const { return Value.Soso; }
    void SetSoso(TColor color);
    TColor Bad() const { return Value.Bad; }
    void SetBad(TColor color);
    // The palette the pictures paint the zones in. The user's own zone colours above stay as they
    // are whichever it is; the designed palette shows them.
    TPalette Palette() const { return Value.Palette; }
    void SetPalette(TPalette palette);
    // How the pictures paint a zone in the chosen palette.
    TZoneLook ZoneLook(TZone zone) const;
    // The user's name, at most MaxNamesLength characters; the setter cuts a longer one.
    const QString& Names() const { return Value.Names; }
    void SetNames(const QString& names);
    // Birth date and time; the setter clamps to MinBirth()..MaxBirth() and ignores a value that
    // is not a number.
    TDateTime Birth() const { return Value.Birth; }
    void SetBirth(TDateTime birth);
    // Which alerts to show; minutes early out of range are brought into it.
    const TAlertChoice& Alerts() const { return Value.Alerts; }
    void SetAlerts(const TAlertChoice& alerts);

signals:
    // Each is sent only when a value really changes, after it has changed.
    void LanguageChanged(TLanguage language);
    // Colors, Times, one of the zone colours or the palette: the pictures repaint.
    void AppearanceChanged();
    void NamesChanged(const QString& names);
    // Any of the settings, the ones above included.
    void Changed();

private:
    void AnnounceAppearance();

    TSettingsValues Value;
};

} // namespace cv
