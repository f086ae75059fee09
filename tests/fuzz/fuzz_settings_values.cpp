// The value codecs of the settings file on any text: integers, colours and the birth date in the
// date formats of several countries. What they read, they must write so that it reads back the
// same.

#include "FuzzCheck.h"
#include "SettingsLocales.h"
#include "settings/ColorNames.h"
#include "settings/IniFile.h"
#include "settings/SettingsFile.h"

using cv::fuzz::Expect;

// The first byte chooses the locale; the rest is the value's text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const QLocale& locale = cv::fuzz::SettingsLocale(data[0]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    if (const std::optional<std::int32_t> number = cv::ParseIniInteger(text))
        Expect(cv::ParseIniInteger(QString::number(*number)) == number, "an integer written reads back the same");

    if (const std::optional<cv::TColor> color = cv::ColorFromText(text)) {
        Expect(cv::ColorFromText(cv::ColorToText(*color)) == color, "a colour written reads back the same");
        if (const std::optional<QString> name = cv::NameOfColor(*color))
            Expect(cv::ColorFromName(*name) == color, "a colour's name names that colour");
    }

    if (const std::optional<cv::TDateTime> birth = cv::ParseBirth(text, locale)) {
        const QString written = cv::FormatBirth(*birth);
        Expect(cv::ParseBirth(written, locale) == birth, "a birth date written reads back the same");
    }
    return 0;
}
