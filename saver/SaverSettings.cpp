#include "saver/SaverSettings.h"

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

std::string DefaultUser(bool rus) {
    return rus ? "(указать в настройках)" : "(specify in settings)";
}

TDateTime DefaultBirth() {
    return EncodeDateTime(2000, 1, 1);
}

TSaverSettingsReading ReadSaverSettings(const TSaverStore& store, const TRegionalDateTime& dates,
                                        bool systemRussian) {
    TSaverSettingsReading reading;
    TSaverSettings& s = reading.Settings;

    s.Rus = systemRussian;
    if (const TStoredValue english = store.Read(ValueEnglish); english.Kind == TKind::Number)
        s.Rus = english.Number == 0;
    else if (english.Kind != TKind::Missing)
        Bad(reading, ValueEnglish, english);

    s.Star = true;
    if (const TStoredValue star = store.Read(ValueStar); star.Kind == TKind::Number)
        s.Star = star.Number != 0;
    else if (star.Kind != TKind::Missing)
        Bad(reading, ValueStar, star);

    s.User = DefaultUser(s.Rus);
    if (const TStoredValue user = store.Read(ValueUser); user.Kind == TKind::Text)
        s.User = user.Text;
    else if (user.Kind != TKind::Missing)
        Bad(reading, ValueUser, user);

    s.Birth = DefaultBirth();
    if (const TStoredValue birth = store.Read(ValueBirth); birth.Kind == TKind::Text) {
        if (const auto parsed = dates.ParseBirth(birth.Text))
            s.Birth = *parsed;
        else
            Bad(reading, ValueBirth, birth, TBadStoredValue::TWhy::NotADate);
    } else if (birth.Kind != TKind::Missing) {
        Bad(reading, ValueBirth, birth);
    }
    return reading;
}

void WriteSaverSettings(TSaverStore& store, const TSaverSettings& settings, const TRegionalDateTime& dates) {
    store.WriteNumber(ValueEnglish, settings.Rus ? 0 : 1);
    store.WriteNumber(ValueStar, settings.Star ? 1 : 0);
    store.WriteText(ValueUser, settings.User);
    store.WriteText(ValueBirth, dates.FormatBirth(settings.Birth));
    store.Commit();
}

std::string BadValuesText(const std::vector<TBadStoredValue>& problems, const std::string& location,
                          bool rus) {
    std::string text = rus ? "Неверные настройки хранителя экрана в " : "Wrong screen saver settings in ";
    text += location;
    text += ":";
    for (const TBadStoredValue& p : problems) {
        text += "\n\"" + p.Name + "\": ";
        if (p.Why == TBadStoredValue::TWhy::NotADate)
            text += (rus ? "не дата и время: \"" : "not a date and time: \"") + p.Text + "\"";
        else if (p.Name == ValueUser || p.Name == ValueBirth)
            text += rus ? "должен быть текстом" : "must be a text";
        else
            text += rus ? "должен быть числом 0 или 1" : "must be a number, 0 or 1";
    }
    return text;
}

std::string BadValuesMessage(const TSaverSettingsReading& reading, const std::string& location, bool dialog) {
    const bool rus = reading.Settings.Rus;
    std::string text = BadValuesText(reading.Problems, location, rus) + "\n\n";
    if (dialog)
        text += rus ? "Вместо них показаны значения по умолчанию; \"OK\" сохранит исправленные значения."
                    : "The dialog shows the defaults instead; \"OK\" saves the corrected values.";
    else
        text += rus ? "Хранитель экрана не запущен. Исправьте настройки: Chronovital.scr /c"
                    : "The screen saver does not start. Correct the settings with: Chronovital.scr /c";
    return text;
}

} // namespace cv::saver
