#pragma once
// The settings of the main program while it runs. The settings dialog edits them, the
// settings file reads and writes them, and the rest of the program reads plain values here at the
// moment it needs one; every change is announced, so that it takes effect at once.

#include "model/ActivityModel.h"
#include "model/AlertSchedule.h"
#include "model/DateTime.h"
#include "model/Language.h"
#include "settings/Palette.h"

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

    // Every option on, a period of MinPeriod, green, yellow and red zones, no name, and a birth
    // moment of 5 February 2020 14:39; the language until the settings file is read.
    explicit TSettingsStore(TLanguage language = TLanguage::English);

    // "Minimize to tray".
    bool Minimize() const { return MinimizeValue; }
    void SetMinimize(bool value);
    // "Tip every (min):". When set, the main window shows a tip every Period() minutes.
    bool Tips() const { return TipsValue; }
    void SetTips(bool value);
    // Minutes between two tips, always MinPeriod..MaxPeriod; the setter clamps.
    int Period() const { return PeriodValue; }
    void SetPeriod(int minutes);
    // "Show meridian color".
    bool Colors() const { return ColorsValue; }
    void SetColors(bool value);
    // "Show time periods".
    bool Times() const { return TimesValue; }
    void SetTimes(bool value);
    // The language of every text ("English" in the dialog and the file; cleared means Russian).
    TLanguage Language() const { return LanguageValue; }
    void SetLanguage(TLanguage language);
    // Zone colours.
    TColor Good() const { return GoodValue; }
    void SetGood(TColor color);
    TColor Soso() const { return SosoValue; }
    void SetSoso(TColor color);
    TColor Bad() const { return BadValue; }
    void SetBad(TColor color);
    // The palette the pictures paint the zones in. The user's own zone colours above stay as they
    // are whichever it is; the designed palette shows them.
    TPalette Palette() const { return PaletteValue; }
    void SetPalette(TPalette palette);
    // How the pictures paint a zone in the chosen palette.
    TZoneLook ZoneLook(TZone zone) const;
    // The user's name, at most MaxNamesLength characters; the setter cuts a longer one.
    const QString& Names() const { return NamesValue; }
    void SetNames(const QString& names);
    // Birth date and time; the setter clamps to MinBirth()..MaxBirth() and ignores a value that
    // is not a number.
    TDateTime Birth() const { return BirthValue; }
    void SetBirth(TDateTime birth);
    // Which alerts to show; minutes early out of range are brought into it.
    const TAlertChoice& Alerts() const { return AlertsValue; }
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

    bool MinimizeValue = true;
    bool TipsValue = true;
    int PeriodValue = MinPeriod;
    bool ColorsValue = true;
    bool TimesValue = true;
    TLanguage LanguageValue = TLanguage::English;
    TColor GoodValue = RGBColor(0x00, 0x80, 0x00);
    TColor SosoValue = RGBColor(0xFF, 0xFF, 0x00);
    TColor BadValue = RGBColor(0xFF, 0x00, 0x00);
    TPalette PaletteValue = TPalette::Designed;
    QString NamesValue;
    TDateTime BirthValue;
    TAlertChoice AlertsValue;
};

} // namespace cv
