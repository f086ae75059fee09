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

TSettingsStore::TSettingsStore(TLanguage language)
    : LanguageValue(language), BirthValue(EncodeDateTime(2020, 2, 5, 14, 39)) {}

void TSettingsStore::SetMinimize(bool value) {
    if (Assign(MinimizeValue, value))
        emit Changed();
}

void TSettingsStore::SetTips(bool value) {
    if (Assign(TipsValue, value))
        emit Changed();
}

void TSettingsStore::SetPeriod(int minutes) {
    if (Assign(PeriodValue, std::clamp(minutes, MinPeriod, MaxPeriod)))
        emit Changed();
}

void TSettingsStore::SetColors(bool value) {
    if (Assign(ColorsValue, value))
        AnnounceAppearance();
}

void TSettingsStore::SetTimes(bool value) {
    if (Assign(TimesValue, value))
        AnnounceAppearance();
}

void TSettingsStore::SetLanguage(TLanguage language) {
    if (!Assign(LanguageValue, language))
        return;
    emit LanguageChanged(LanguageValue);
    emit Changed();
}

void TSettingsStore::SetGood(TColor color) {
    if (Assign(GoodValue, color))
        AnnounceAppearance();
}

void TSettingsStore::SetSoso(TColor color) {
    if (Assign(SosoValue, color))
        AnnounceAppearance();
}

void TSettingsStore::SetBad(TColor color) {
    if (Assign(BadValue, color))
        AnnounceAppearance();
}

void TSettingsStore::SetPalette(TPalette palette) {
    if (Assign(PaletteValue, palette))
        AnnounceAppearance();
}

TZoneLook TSettingsStore::ZoneLook(TZone zone) const {
    if (PaletteValue == TPalette::ColourBlind)
        return ColourBlindZone(zone);
    switch (zone) {
    case TZone::Good:
        return {GoodValue};
    case TZone::SoSo:
        return {SosoValue};
    case TZone::Bad:
        break;
    }
    return {BadValue};
}

void TSettingsStore::SetNames(const QString& names) {
    if (!Assign(NamesValue, names.left(MaxNamesLength)))
        return;
    emit NamesChanged(NamesValue);
    emit Changed();
}

void TSettingsStore::SetBirth(TDateTime birth) {
    if (!std::isfinite(birth))
        return;
    if (Assign(BirthValue, std::clamp(birth, MinBirth(), MaxBirth())))
        emit Changed();
}

void TSettingsStore::AnnounceAppearance() {
    emit AppearanceChanged();
    emit Changed();
}

void TSettingsStore::SetAlerts(const TAlertChoice& alerts) {
    TAlertChoice value = alerts;
    value.MinutesBefore = std::clamp(value.MinutesBefore, 0, TAlertChoice::MaxMinutesBefore);
    if (Assign(AlertsValue, value))
        emit Changed();
}

} // namespace cv
