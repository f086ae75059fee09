// The settings file as the program reads it: any bytes through the ini reader and the reader of
// the program's keys. Whatever the file held, what the program writes back must read back the
// same, so that a save at exit changes nothing the user saved.

#include "FuzzCheck.h"
#include "SettingsLocales.h"
#include "settings/IniFile.h"
#include "settings/SettingsFile.h"

#include <QRect>
#include <QSize>

using cv::fuzz::Expect;

namespace {

cv::TIniFile Parsed(const QByteArray& data) {
    cv::TIniFile ini;
    ini.LoadFromData(data);
    return ini;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const cv::TIniFile ini = Parsed(bytes);

    const QByteArray written = ini.ToData();
    const cv::TIniFile reread = Parsed(written);
    Expect(reread.ToData() == written, "a written file reads back as it was written");
    Expect(reread.ReadResult() == cv::TIniRead::Whole, "a written file reads back whole");
    for (const QString& section : ini.Sections()) {
        for (const QString& key : ini.Keys(section)) {
            Expect(ini.ValueExists(section, key), "a listed key exists");
            Expect(reread.ReadString(section, key, {}) == ini.ReadString(section, key, {}),
                   "a written value reads back the same");
            static_cast<void>(ini.ReadInteger(section, key, 0));
            static_cast<void>(ini.ReadBool(section, key, false));
        }
    }

    const QLocale& locale = cv::fuzz::SettingsLocale(size);
    const cv::TSettingsDefaults defaults{QRect(0, 0, 1920, 1080), QSize(821, 617),
                                         cv::TLanguage::English};
    const cv::TSettingsValues values = cv::ReadSettings(ini, defaults, locale);
    cv::TIniFile saved = ini;
    cv::WriteSettings(saved, values);
    Expect(cv::ReadSettings(Parsed(saved.ToData()), defaults, locale) == values,
           "the settings the program saves read back the same");
    return 0;
}
