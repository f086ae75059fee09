#pragma once
// Every text of the screen saver, one table per language, the same in every front end: the saver
// has no Qt translations (its Windows build has no Qt at all). A new language is one more table
// here and one more case in SaverTexts.

#include "model/Language.h"

#include <string_view>

namespace cv::saver {

inline constexpr std::string_view SaverVersion = "1.0.0.1";

struct TSaverTexts {
    // The picture.
    std::string_view Title;
    std::string_view Close;
    // The settings dialog.
    std::string_view Settings;
    std::string_view Star;
    std::string_view User;
    std::string_view DayOfBirth;
    std::string_view TimeOfBirth;
    std::string_view About;
    std::string_view Copyright;
    std::string_view Creator;
    std::string_view Programmer;
    std::string_view Ware;
    std::string_view NotSaved; // followed by the cause
    // The settings as read.
    std::string_view DefaultUser;
    std::string_view BadValuesIn; // followed by where the values live
    std::string_view NotADateTime;
    std::string_view MustBeText;
    std::string_view MustBeNumber;
    std::string_view DefaultsShown;
    std::string_view NotStarted;
    // The folder of the product site's pages in this language ("" or "english/").
    std::string_view SiteFolder;
};

inline constexpr TSaverTexts EnglishSaverTexts{
    "LUMIVARA",
    "Close - any key",
    "Settings",
    "Star",
    "User",
    "Day of birth",
    "Time of birth",
    "About",
    "© 2026 Lumivara. All rights reserved.",
    "Idea and method: Lumivara",
    "Programming: Lumivara",
    "Freeware",
    "The settings could not be saved:\n",
    "(specify in settings)",
    "Wrong screen saver settings in ",
    "not a date and time: \"",
    "must be a text",
    "must be a number, 0 or 1",
    "The dialog shows the defaults instead; \"OK\" saves the corrected values.",
    "The screen saver does not start. Correct the settings with: Chronovital.scr /c",
    "english/",
};

inline constexpr TSaverTexts RussianSaverTexts{
    "ЛЮМИВАРА",
    "Закрыть - любая клавиша",
    "Настройки",
    "Звезды",
    "Пользователь",
    "День рождения",
    "Время рождения",
    "О программе",
    // The product's name in Russian, as the main window's title and the saver's own title give it.
    "© 2026 Люмивара. Все права защищены.",
    "Идея и методика: Люмивара",
    "Программирование: Люмивара",
    "Бесплатная программа",
    "Не удалось сохранить настройки:\n",
    "(указать в настройках)",
    "Неверные настройки хранителя экрана в ",
    "не дата и время: \"",
    "должен быть текстом",
    "должен быть числом 0 или 1",
    "Вместо них показаны значения по умолчанию; \"OK\" сохранит исправленные значения.",
    "Хранитель экрана не запущен. Исправьте настройки: Chronovital.scr /c",
    "",
};

constexpr const TSaverTexts& SaverTexts(TLanguage language) {
    return language == TLanguage::Russian ? RussianSaverTexts : EnglishSaverTexts;
}

} // namespace cv::saver
