#include "platform/SystemLocale.h"

#ifndef _WIN32
#include <algorithm>
#include <array>
#include <cstdlib>
#endif

namespace cv::platform {

bool IsRussianLanguageName(std::string_view englishName) {
    return englishName == "Russian" || englishName == "Belarusian" || englishName == "Ukrainian";
}

bool IsRussianLocale() { return IsRussianLanguageName(SystemLanguageName()); }

TLanguage DefaultLanguage() {
    return IsRussianLocale() ? TLanguage::Russian : TLanguage::English;
}

// Windows asks the system for the name itself (win32/SystemLocale.cpp); elsewhere the language is
// read from the locale environment.
#ifndef _WIN32

namespace {

struct LanguageName {
    std::string_view Code;
    std::string_view EnglishName;
};

// The languages of the program's users and their neighbours, with the names Qt gives them, so
// that the widgets and this agree. The three-letter codes of the Russian group are here because
// locale names may use them too.
constexpr std::array LanguageNames{
    LanguageName{"ru", "Russian"},     LanguageName{"rus", "Russian"},
    LanguageName{"be", "Belarusian"},  LanguageName{"bel", "Belarusian"},
    LanguageName{"uk", "Ukrainian"},   LanguageName{"ukr", "Ukrainian"},
    LanguageName{"en", "English"},     LanguageName{"de", "German"},
    LanguageName{"fr", "French"},      LanguageName{"es", "Spanish"},
    LanguageName{"it", "Italian"},     LanguageName{"pt", "Portuguese"},
    LanguageName{"nl", "Dutch"},       LanguageName{"pl", "Polish"},
    LanguageName{"cs", "Czech"},       LanguageName{"sk", "Slovak"},
    LanguageName{"bg", "Bulgarian"},   LanguageName{"sr", "Serbian"},
    LanguageName{"hr", "Croatian"},    LanguageName{"sl", "Slovenian"},
    LanguageName{"ro", "Romanian"},    LanguageName{"hu", "Hungarian"},
    LanguageName{"el", "Greek"},       LanguageName{"tr", "Turkish"},
    LanguageName{"fi", "Finnish"},     LanguageName{"sv", "Swedish"},
    LanguageName{"da", "Danish"},      LanguageName{"nb", "Norwegian Bokmal"},
    LanguageName{"lt", "Lithuanian"},  LanguageName{"lv", "Latvian"},
    LanguageName{"et", "Estonian"},    LanguageName{"kk", "Kazakh"},
    LanguageName{"uz", "Uzbek"},       LanguageName{"hy", "Armenian"},
    LanguageName{"ka", "Georgian"},    LanguageName{"az", "Azerbaijani"},
    LanguageName{"he", "Hebrew"},      LanguageName{"ar", "Arabic"},
    LanguageName{"zh", "Chinese"},     LanguageName{"ja", "Japanese"},
    LanguageName{"ko", "Korean"},
};

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// "ru" of "ru_RU.UTF-8", "sr" of "sr_RS@latin", "de" of "de-AT"; case does not count. Lowered
// by hand: the C library's tolower follows the process's locale, which may be Turkish.
std::string LanguageCode(std::string_view localeName) {
    std::string code(localeName.substr(0, localeName.find_first_of("_-.@")));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return code;
}

} // namespace

std::string SystemLanguageName() {
    // The C library's order for the language of messages.
    std::string_view locale = Environment("LC_ALL");
    if (locale.empty())
        locale = Environment("LC_MESSAGES");
    if (locale.empty())
        locale = Environment("LANG");
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return {};
    // A desktop that shows its messages in another language than the locale's says so in the
    // first entry of LANGUAGE. Qt takes that entry in the same way, and so the widgets and the
    // program's own default keep to one language.
    const std::string_view languages = Environment("LANGUAGE");
    if (const std::string_view preferred = languages.substr(0, languages.find(':')); !preferred.empty())
        locale = preferred;

    const std::string code = LanguageCode(locale);
    const auto* found = std::find_if(LanguageNames.begin(), LanguageNames.end(),
                                     [&](const LanguageName& l) { return l.Code == code; });
    return found != LanguageNames.end() ? std::string(found->EnglishName) : std::string();
}

#endif

} // namespace cv::platform
