#pragma once
// The meridian texts and colours that the screen saver carries inside itself (it reads no
// database), shared with the main window's header and the report tool. Texts are UTF-8. Two Russian
// names keep Latin letters ("Ce" in "Ceлезенки", "M" in "Mочевого") and September is "Sen", as the
// saver has always shown them; the report tool prints proper Russian names of its own. The advice
// texts are advice a reader may follow: none tells anyone to ignore spoiled food or the weather.
// The English advice lines are the main window's (the database's) for the same meridian.

#include "model/Language.h"

#include <array>
#include <string_view>
#include <vector>

namespace cv {

struct SaverMeridianRow {
    int PeakHour;
    int Red, Green, Blue;
    std::string_view Code;
    std::string_view NameRu, NameEn;
    std::string_view AdviceLineRu, AdviceLineEn;
    // Three lines joined by a carriage return (character 13).
    std::string_view AdviceTextRu, AdviceTextEn;
};

// Index i is the meridian of the activity model (PeakHours[i] == SaverMeridians[i].PeakHour).
inline constexpr std::array<SaverMeridianRow, 12> SaverMeridians{{
    {2, 205, 205, 205, "-P", "Меридиан Легких", "Lungs Meridian", "Используйте интеллектуальный Отдых",
     "Rest with intellectual pursuits",
     "Беритесь за любое дело,\r"
     "которое исключает тоску или грусть.\r"
     "Оптимизм побеждает Печали!",
     "Take on any task\r"
     "that does not lead you to sadness!\r"
     "Everything will turn out without sorrow!"},
    {4, 255, 255, 255, "+GI", "Меридиан Толстого кишечника", "Large Intestine Meridian",
     "Используйте физкультурный Отдых", "Rest with physical exercise",
     "Беритесь за любую работу!\r"
     "Всё получается без Печали.\r"
     "Оптимизм помогает жить!",
     "Take on any work!\r"
     "Everything turns out without sorrow.\r"
     "Optimism helps you live!"},
    {6, 255, 255, 102, "+E", "Меридиан Желудка", "Stomach Meridian", "Используйте практическое Обучение",
     "Learn through practice",
     "Можно смелее выбирать блюда,\r"
     "но свежесть продуктов проверяйте всегда.\r"
     "Перенимайте новаторство других!",
     "You can be bolder in choosing food,\r"
     "but always make sure it is fresh.\r"
     "Learn from the useful innovations of others!"},
    {8, 255, 204, 51, "-RP", "Меридиан Ceлезенки и Поджелудочной железы", "Spleen and Pancreas Meridian",
     "Используйте теоретическое Обучение", "Study theory",
     "Беритесь за любую работу,\r"
     "которая требует серьёзных размышлений.\r"
     "Всё получится с песней по жизни!",
     "Take on any work\r"
     "that calls for serious thought.\r"
     "Everything will go with a song!"},
    {10, 255, 136, 136, "-C", "Меридиан Сердца", "Cardiac Meridian",
     "Используйте интеллектуальные Развлечения", "Enjoy games of the mind",
     "Реализуйте свои добрые намерения!\r"
     "Погода сейчас влияет на Вас меньше.\r"
     "Искренне радуйтесь полезным делам!",
     "Carry out your good intentions!\r"
     "The weather affects you less now.\r"
     "Rejoice sincerely in useful things!"},
    {12, 255, 15, 15, "+IG", "Меридиан Тонкого кишечника", "Small Intestine Meridian",
     "Используйте физкультурные Развлечения", "Enjoy sports and active games",
     "Беритесь за благочестивую работу!\r"
     "Жару и холод Вы переносите легче.\r"
     "Радуйтесь Всему происходящему!",
     "Carry out your good intentions!\r"
     "The weather affects you less now.\r"
     "Rejoice sincerely in useful things!"},
    {14, 255, 0, 204, "+V", "Меридиан Mочевого пузыря", "Bladder Meridian", "Используйте физкультурный Труд",
     "Do physical work",
     "Займитесь исполнением Желаний!\r"
     "Жару и холод Вы переносите легче.\r"
     "Хорошее время для тяжёлых работ!",
     "Work on fulfilling your wishes!\r"
     "Heat and cold bother you less now.\r"
     "It's a good time for hard work!"},
    {16, 255, 153, 255, "-R", "Меридиан Почек", "Kidneys Meridian", "Используйте интеллектуальный Труд",
     "Do mental work",
     "Хорошее время для близости!\r"
     "Жару и холод Вы переносите легче.\r"
     "Исполняйте свои Желания!",
     "Work on fulfilling your wishes!\r"
     "Heat and cold bother you less now.\r"
     "It's a good time for hard work!"},
    {18, 153, 255, 255, "-MC", "Меридиан Перикарда", "Pericardium Meridian", "Используйте теоретический Опыт",
     "Put your knowledge to use",
     "Смело решайте возникшие задачи!\r"
     "Вам легче привыкнуть к любому климату.\r"
     "Радуйтесь всему происходящему!",
     "You adapt more easily to any weather.\r"
     "Rejoice in everything that is happening now!\r"
     "You will cope with every problem!"},
    {20, 0, 255, 255, "+TR", "Меридиан Тройничного обогревателя", "Triple Heater Meridian",
     "Используйте практический Опыт", "Put your practical experience to use",
     "Беритесь за любую работу!\r"
     "Помните о комфорте позвоночника!\r"
     "Нагружайте организм правильно!",
     "Your surroundings bother you less now!\r"
     "You can put your body to good use,\r"
     "as long as you avoid any excess!"},
    {22, 102, 204, 102, "+VB", "Меридиан Желчного пузыря", "Gall Bladder Meridian",
     "Используйте физкультурное Развитие", "Develop your body",
     "Ветер и сушь Вы переносите легче.\r"
     "Предпочтений разных свойств пищи нет.\r"
     "Беритесь за любую работу без Гнева!",
     "Wind and dry weather bother you less.\r"
     "No special advice on food now.\r"
     "Take on any work, without anger!"},
    {0, 153, 204, 153, "-F", "Меридиан Печени", "Liver Meridian", "Используйте интеллектуальное Развитие",
     "Develop your mind",
     "Ветер и засуху Вы переносите легче.\r"
     "Беритесь за реализацию любой работы,\r"
     "которая не требует злости!",
     "Take on any work that needs no anger!\r"
     "Wind and dry weather bother you less.\r"
     "It's easy to keep your emotions in check now!"},
}};

inline constexpr std::array<std::string_view, 12> MonthAbbreviationsRu{
    "Янв", "Фев", "Мар", "Апр", "Май", "Июн", "Июл", "Авг", "Сен", "Окт", "Ноя", "Дек"};
inline constexpr std::array<std::string_view, 12> MonthAbbreviationsEn{
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sen", "Oct", "Nov", "Dec"};

// Name of meridian i (0..11) in the chosen language.
std::string_view MeridianName(int i, TLanguage language);
// Abbreviation of month 1..12 in the chosen language.
std::string_view MonthAbbreviation(int month, TLanguage language);
// The lines of an advice text, split at each carriage return.
std::vector<std::string_view> SplitAdviceText(std::string_view text);

} // namespace cv
