#pragma once
// The meridian texts and colours that the screen saver carries inside itself (it reads no
// database), shared with the main window's header and the report tool. Texts are UTF-8 and kept
// character for character: two Russian names start with Latin letters ("Ce" in "Ceлезенки", "M" in
// "Mочевого"), the English advice writes don`t and it`s with a grave accent, and September is "Sen".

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
     "Use an Intellectual rest",
     "Беритесь за любое дело,\rкоторое исключает тоску или грусть.\rОптимизм побеждает Печали!",
     "Take on the implementation of any deal,\rthat does not drive you to Sadness!\rEverything will turn out "
     "without Sorrow!"},
    {4, 255, 255, 255, "+GI", "Меридиан Толстого кишечника", "Large Intestine Meridian",
     "Используйте физкультурный Отдых", "Use a Physical training rest",
     "Беритесь за любую работу!\rВсё получается без Печали.\rОптимизм помогает жить!",
     "Take on any work!\rEverything turns out without Sorrow.\rOptimism helps your life being!"},
    {6, 255, 255, 102, "+E", "Меридиан Желудка", "Stomach Meridian", "Используйте практическое Обучение",
     "Use the Practical studies",
     "Можно не следить за цветом,\rвкусом и запахом употребляемых продуктов.\rПеренимайте новаторство "
     "других!",
     "No need to follow the recommended color,\rtaste and the smell of consuming food.\rStudy the useful "
     "innovation of others!"},
    {8, 255, 204, 51, "-RP", "Меридиан Ceлезенки и Поджелудочной железы", "Spleen and Pancreas Meridian",
     "Используйте теоретическое Обучение", "Use the Theoretical studies",
     "Беритесь за любую работу,\rкоторая требует серьёзных размышлений.\rВсё получится с песней по жизни!",
     "You can not follow the recommended color,\rtaste and the smell of consumed meal.\rStudy the useful "
     "innovation of others!"},
    {10, 255, 136, 136, "-C", "Меридиан Сердца", "Cardiac Meridian",
     "Используйте интеллектуальные Развлечения", "Use your Intelligence for entertainment",
     "Реализуйте свои добрые намерения!\rВы не подвластны влияниям погоды.\rИскренне радуйтесь полезным "
     "делам!",
     "Realize your good intentions!\rYou are not under influence of bad weather.\rSincerely Rejoice in "
     "useful "
     "things!"},
    {12, 255, 15, 15, "+IG", "Меридиан Тонкого кишечника", "Small Intestine Meridian",
     "Используйте физкультурные Развлечения", "Use your Fun of sport",
     "Беритесь за благочестивую работу!\rНи жара, ни холод Вам не навредят.\rРадуйтесь Всему происходящему!",
     "Realize your good intentions!\rYou are not under influence of bad weather.\rSincerely Rejoice in "
     "useful "
     "things!"},
    {14, 255, 0, 204, "+V", "Меридиан Mочевого пузыря", "Bladder Meridian", "Используйте физкультурный Труд",
     "Use a Physical job for nice life being",
     "Займитесь исполнением Желаний!\rЖара или холод Вам не страшны.\rХорошее время для тяжёлых работ!",
     "Engage in the fulfillment of own Wishes!\rThe heat or cold don`t harm you.\rIt`s a good time for hard "
     "work!"},
    {16, 255, 153, 255, "-R", "Меридиан Почек", "Kidneys Meridian", "Используйте интеллектуальный Труд",
     "Use Intellectual job for nice life being",
     "Ограничений для секса нет!\rЖара и холод не страшны.\rИсполняйте свои Желания!",
     "Engage in the fulfillment of own Wishes!\rThe heat or cold don`t harm you.\rIt`s a good time for hard "
     "work!"},
    {18, 153, 255, 255, "-MC", "Меридиан Перикарда", "Pericardium Meridian", "Используйте теоретический Опыт",
     "Use your Theoretical experience",
     "Смело решайте возникшие задачи!\rВам будет удобно в любом климате!\rРадуйтесь всему происходящему!",
     "You are comfortable into any weather state.\rStay rejoice by everything that is in progress now!\rAll "
     "problems will be overcome successfully!"},
    {20, 0, 255, 255, "+TR", "Меридиан Тройничного обогревателя", "Triple Heater Meridian",
     "Используйте практический Опыт", "Use your Practical experience",
     "Беритесь за любую работу!\rПомните о комфорте позвоночника!\rНагружайте организм правильно!",
     "You are protected of the external environment!\rYou may use body without restrictions.\rOf course, any "
     "fanaticism has to be excluded!"},
    {22, 102, 204, 102, "+VB", "Меридиан Желчного пузыря", "Gall Bladder Meridian",
     "Используйте физкультурное Развитие", "Use an Evolution of your Body",
     "Ни ветренная, ни сухая погода Вам не грозят!\rПредпочтений разных свойств пищи нет.\rБеритесь за любую "
     "работу без Гнева!",
     "You are protected from windy or dry weather.\rNo recommendations for meal consumption.\rTake on the "
     "realization of any work without angry!"},
    {0, 153, 204, 153, "-F", "Меридиан Печени", "Liver Meridian", "Используйте интеллектуальное Развитие",
     "Use an Evolution of your Intelligence",
     "Ни ветер, ни засуха Вам не грозят!\rБеритесь за реализацию любой работы,\rкоторая на требует Злости!",
     "Take on any work, that do not require Angry!\rWindy and Dryness weather do not harm you!\rIt`s very "
     "easy to keep under control emotionality now!"},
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
