/*
 * Reads the saver's settings from a store, writes them back and words the report on values that
 * could not be used. Each setting first gets its default, which a usable stored value then
 * replaces. A bad value keeps the default and adds an entry to Problems, while a missing one is
 * passed over in silence, so a reading always yields complete settings. BadValuesMessage later
 * turns the entries into text in the language that was read.
 */
#include "saver/SaverSettings.h"

#include "model/StoredDateTime.h"
#include "saver/SaverTexts.h"

namespace cv::saver {

namespace {

using TKind = TStoredValue::TKind;

// A value of the wrong kind is listed with its text, when it had one, so that the user can find it.
void Bad(TSaverSettingsReading& reading, std::string_view name, const TStoredValue& value,
         TBadStoredValue::TWhy why = TBadStoredValue::TWhy::WrongKind) {
    reading.Problems.push_back(
        {std::string(name), value.Kind == TKind::Text ? value.Text : std::string(), why});
}

} // namespace

std::string DefaultUser(TLanguage language) {
    return std::string(SaverTexts(language).DefaultUser);
}

TDateTime DefaultBirth() {
    return EncodeDateTime(2000, 1, 1);
}

TSaverSettingsReading ReadSaverSettings(const TSaverStore& store, const TRegionalDateTime& dates,
                                        TLanguage systemLanguage) {
    TSaverSettingsReading reading;
    TSaverSettings& s = reading.Settings;

    s.Language = systemLanguage;
    if (const TStoredValue english = store.Read(ValueEnglish); english.Kind == TKind::Number)
        s.Language = english.Number == 0 ? TLanguage::Russian : TLanguage::English;
    else if (english.Kind != TKind::Missing)
        Bad(reading, ValueEnglish, english);

    s.Star = true;
    if (const TStoredValue star = store.Read(ValueStar); star.Kind == TKind::Number)
        s.Star = star.Number != 0;
    else if (star.Kind != TKind::Missing)
        Bad(reading, ValueStar, star);

    // The default name depends on the language, so the English value must have been read by now. A
    // stored text replaces it even when that text is empty.
    s.User = DefaultUser(s.Language);
    if (const TStoredValue user = store.Read(ValueUser); user.Kind == TKind::Text)
        s.User = user.Text;
    else if (user.Kind != TKind::Missing)
        Bad(reading, ValueUser, user);

    s.Birth = DefaultBirth();
    if (const TStoredValue birth = store.Read(ValueBirth); birth.Kind == TKind::Text) {
        // The fixed form first, then the regional one earlier versions wrote, then the forms of
        // other regions: a change of the regional settings keeps the birth moment.
        std::optional<TDateTime> parsed = ParseStoredDateTime(birth.Text);
        // Each further parser runs only when those before it found nothing, so a text that several
        // forms could read takes the meaning of the earliest.
        if (!parsed)
            parsed = dates.ParseBirth(birth.Text);
        if (!parsed)
            parsed = ParseCommonDateTime(birth.Text);
        if (parsed)
            s.Birth = *parsed;
        else
            Bad(reading, ValueBirth, birth, TBadStoredValue::TWhy::NotADate);
    } else if (birth.Kind != TKind::Missing) {
        Bad(reading, ValueBirth, birth);
    }
    return reading;
}

void WriteSaverSettings(TSaverStore& store, const TSaverSettings& settings) {
    store.WriteNumber(ValueEnglish, settings.Language == TLanguage::English ? 1 : 0);
    store.WriteNumber(ValueStar, settings.Star ? 1 : 0);
    store.WriteText(ValueUser, settings.User);
    // No regional settings enter here, although reading accepts regional forms.
    store.WriteText(ValueBirth, FormatStoredDateTime(settings.Birth));
    // One commit follows after all four values have been handed over.
    store.Commit();
}

std::string BadValuesText(const std::vector<TBadStoredValue>& problems, const std::string& location,
                          TLanguage language) {
    const TSaverTexts& texts = SaverTexts(language);
    std::string text(texts.BadValuesIn);
    text += location;
    text += ":";
    for (const TBadStoredValue& p : problems) {
        text += "\n\"" + p.Name + "\": ";
        // The closing quote after the value is added here, so the opening one has to come from the
        // NotADateTime text.
        if (p.Why == TBadStoredValue::TWhy::NotADate)
            text += std::string(texts.NotADateTime) + p.Text + "\"";
        else if (p.Name == ValueUser || p.Name == ValueBirth)
            text += texts.MustBeText;
        else
            text += texts.MustBeNumber;
    }
    return text;
}

std::string BadValuesMessage(const TSaverSettingsReading& reading, const std::string& location, bool dialog) {
    const TSaverTexts& texts = SaverTexts(reading.Settings.Language);
    std::string text = BadValuesText(reading.Problems, location, reading.Settings.Language) + "\n\n";
    text += dialog ? texts.DefaultsShown : texts.NotStarted;
    return text;
}

} // namespace cv::saver
