/*
 * Holds the running program's settings in one value and changes them through setters that bring
 * the input into range where it has one, compare it with what is stored and emit only on a
 * difference. A new language or name sends its own signal first and Changed after it; the zone
 * colours, the palette, Colors and Times do the same with AppearanceChanged through
 * AnnounceAppearance. SetValues runs the setters one after another, so a directly connected slot
 * can see new values beside old ones until it returns.
 */
#include "settings/SettingsStore.h"

#include <algorithm>
#include <cmath>

namespace cv {

namespace {

// Stores the value and tells whether it differed, so that a setter announces only real changes.
template <typename T>
bool Assign(T& field, const T& value) {
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

TDateTime TSettingsStore::MinBirth() { return EncodeDateTime(1752, 10, 1); }
TDateTime TSettingsStore::MaxBirth() { return EncodeDateTime(9999, 12, 31, 23, 59); }

TSettingsStore::TSettingsStore(TLanguage language) { Value.Language = language; }

void TSettingsStore::SetValues(const TSettingsValues& values) {
    SetMinimize(values.Minimize);
    SetTips(values.Tips);
    SetPeriod(values.Period);
    SetColors(values.Colors);
    SetTimes(values.Times);
    SetLanguage(values.Language);
    SetGood(values.Good);
    SetSoso(values.Soso);
    SetBad(values.Bad);
    SetPalette(values.Palette);
    SetNames(values.Names);
    SetBirth(values.Birth);
    SetAlerts(values.Alerts);
    // From here on the values are stored without a signal, so a change in them alone is not
    // announced.
    Value.MainLeft = values.MainLeft;
    Value.MainTop = values.MainTop;
    Value.Points = values.Points;
    Value.CardioidsLeft = values.CardioidsLeft;
    Value.CardioidsTop = values.CardioidsTop;
    Value.CardioidsSaved = values.CardioidsSaved;
    Value.Hint = values.Hint;
    // Comes after SetBirth, which may have clamped or ignored the birth and clears the text when
    // it changes. With values.Birth in 1700 the store holds 1 October 1752, the two differ and the
    // text is dropped.
    Value.BirthUnread = Value.Birth == values.Birth ? values.BirthUnread : QString();
}

void TSettingsStore::SetMinimize(bool value) {
    if (Assign(Value.Minimize, value))
        emit Changed();
}

void TSettingsStore::SetTips(bool value) {
    if (Assign(Value.Tips, value))
        emit Changed();
}

void TSettingsStore::SetPeriod(int minutes) {
    // Clamped before the comparison: 90 while 60 is stored is no change and emits nothing.
    if (Assign(Value.Period, std::clamp(minutes, MinPeriod, MaxPeriod)))
        emit Changed();
}

void TSettingsStore::SetColors(bool value) {
    if (Assign(Value.Colors, value))
        AnnounceAppearance();
}

void TSettingsStore::SetTimes(bool value) {
    if (Assign(Value.Times, value))
        AnnounceAppearance();
}

void TSettingsStore::SetLanguage(TLanguage language) {
    if (!Assign(Value.Language, language))
        return;
    emit LanguageChanged(Value.Language);
    emit Changed();
}

void TSettingsStore::SetGood(TColor color) {
    if (Assign(Value.Good, color))
        AnnounceAppearance();
}

void TSettingsStore::SetSoso(TColor color) {
    if (Assign(Value.Soso, color))
        AnnounceAppearance();
}

void TSettingsStore::SetBad(TColor color) {
    if (Assign(Value.Bad, color))
        AnnounceAppearance();
}

void TSettingsStore::SetPalette(TPalette palette) {
    if (Assign(Value.Palette, palette))
        AnnounceAppearance();
}

TZoneLook TSettingsStore::ZoneLook(TZone zone) const {
    if (Value.Palette == TPalette::ColourBlind)
        return ColourBlindZone(zone);
    switch (zone) {
    case TZone::Good:
        return {Value.Good};
    case TZone::SoSo:
        return {Value.Soso};
    case TZone::Bad:
        break;
    }
    return {Value.Bad};
}

void TSettingsStore::SetNames(const QString& names) {
    if (!Assign(Value.Names, names.left(MaxNamesLength)))
        return;
    emit NamesChanged(Value.Names);
    emit Changed();
}

void TSettingsStore::SetBirth(TDateTime birth) {
    // A NaN would pass std::clamp unchanged and, being unequal even to itself, count as a change
    // at each call. Infinities are ignored too, not clamped.
    if (!std::isfinite(birth))
        return;
    if (!Assign(Value.Birth, std::clamp(birth, MinBirth(), MaxBirth())))
        return;
    // A birth date chosen replaces the text that could not be read.
    Value.BirthUnread.clear();
    emit Changed();
}

void TSettingsStore::AnnounceAppearance() {
    emit AppearanceChanged();
    emit Changed();
}

void TSettingsStore::SetAlerts(const TAlertChoice& alerts) {
    TAlertChoice value = alerts;
    value.MinutesBefore = std::clamp(value.MinutesBefore, 0, TAlertChoice::MaxMinutesBefore);
    if (Assign(Value.Alerts, value))
        emit Changed();
}

} // namespace cv
