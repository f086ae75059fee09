// The saver's settings in the registry: the value types as they are stored and read, the defaults
// of missing values, values of a wrong type and birth texts that are no date, and the regional
// formats the birth moment is written and read in.

#include "TestKey.h"

#include "platform/win32/WideText.h"

#include "saver/win32/RegionalDateTime.h"
#include "saver/win32/RegistryStore.h"

#include <doctest/doctest.h>

#include <cstring>
#include <utility>
#include <vector>

using namespace cv;
using namespace cv::saver;
using cv::test::TTestKey;

namespace {

// Dates written as "dd.MM.yyyy H:mm:ss", whatever the regional settings of the machine.
TWin32RegionalDateTime Russian() {
    // Day first and a 24-hour clock, so 07.03.1985 is 7 March. With fixed pictures the expected
    // texts below hold on every machine.
    return TWin32RegionalDateTime(L"dd.MM.yyyy", L"H:mm:ss");
}

// Goes straight to the key and not through the store, so a test can pair a type with bytes that
// don't suit it. A failed write ends the test here, before a missing value could pass for a
// default.
void WriteRaw(const TTestKey& key, const wchar_t* name, DWORD type, const std::vector<unsigned char>& bytes) {
    REQUIRE(key.Open().Write(name, type, bytes.data(), static_cast<DWORD>(bytes.size())) == ERROR_SUCCESS);
}

// The bytes of a registry string as Windows stores it: UTF-16 with the closing null counted in.
// "1" gives 4 bytes and an empty text gives 2, so an empty value still holds its terminator.
std::vector<unsigned char> Utf16(const std::wstring& text) {
    std::vector<unsigned char> bytes((text.size() + 1) * sizeof(wchar_t));
    std::memcpy(bytes.data(), text.c_str(), bytes.size());
    return bytes;
}

} // namespace

TEST_CASE("a key without values gives every default and is created when missing") {
    TTestKey key(L"defaults");
    // TTestKey has just deleted the key, so the store's constructor alone accounts for its being
    // there two lines on, before anything is read or written.
    CHECK_FALSE(platform::win32::TRegistryKey::OpenForReading(HKEY_CURRENT_USER, key.Subkey).IsOpen());
    const TRegistryStore store(HKEY_CURRENT_USER, key.Subkey);
    CHECK(platform::win32::TRegistryKey::OpenForReading(HKEY_CURRENT_USER, key.Subkey).IsOpen());
    CHECK(store.Location() == "HKEY_CURRENT_USER\\" + platform::win32::Utf8(key.Subkey));

    // Both passes read the same empty key. The second would not get its own language if the first
    // reading had stored the one it fell back on.
    for (const bool systemRussian : {true, false}) {
        CAPTURE(systemRussian);
        const TSaverSettingsReading reading = ReadSaverSettings(
            store, Russian(), systemRussian ? cv::TLanguage::Russian : cv::TLanguage::English);
        CHECK(reading.Problems.empty());
        CHECK(reading.Settings.Language == (systemRussian ? cv::TLanguage::Russian : cv::TLanguage::English));
        CHECK(reading.Settings.Star);
        CHECK(reading.Settings.User == (systemRussian ? "(указать в настройках)" : "(specify in settings)"));
        CHECK(reading.Settings.Birth == EncodeDateTime(2000, 1, 1));
    }
}

TEST_CASE("the four values are written as REG_DWORD and REG_SZ and read back") {
    TTestKey key(L"roundtrip");
    TRegistryStore store(HKEY_CURRENT_USER, key.Subkey);
    // Each value differs from what a missing one would give: the reading below falls back on
    // Russian, and Star defaults to true. The name mixes Cyrillic, Latin and quotes to exercise
    // the conversion between UTF-8 and UTF-16.
    const TSaverSettings written{cv::TLanguage::English, false, "Анна \"Nan\" Petrova",
                                 EncodeDateTime(1985, 3, 7, 14, 30, 5)};
    WriteSaverSettings(store, written);

    // Looks at the values through the key itself, so that an error made alike in writing and
    // reading can't cancel out.
    const platform::win32::TRegistryKey raw = key.Open();
    CHECK(raw.Read(L"English")->Type == REG_DWORD);
    CHECK(raw.Read(L"English")->Dword() == 1u);
    CHECK(raw.Read(L"Star")->Dword() == 0u);
    CHECK(raw.Read(L"User")->Type == REG_SZ);
    CHECK(raw.Read(L"User")->String() == L"Анна \"Nan\" Petrova");
    CHECK(raw.Read(L"Birth")->Type == REG_SZ);
    CHECK(raw.Read(L"Birth")->String() == L"07.03.1985 14:30:05");

    const TSaverSettingsReading reading =
        ReadSaverSettings(TRegistryStore(HKEY_CURRENT_USER, key.Subkey), Russian(), cv::TLanguage::Russian);
    CHECK(reading.Problems.empty());
    CHECK(reading.Settings == written);
}

TEST_CASE("English is read as non-zero = true, and settles the default user's language") {
    TTestKey key(L"english");
    struct TCase {
        std::uint32_t English;
        bool Rus;
    };
    // The fallback language is the opposite of the expected one in every row, so only the stored
    // number can give the right answer. The 7 shows that the test is for non-zero, not for
    // equality with 1.
    for (const TCase c : {TCase{0, true}, TCase{1, false}, TCase{7, false}}) {
        CAPTURE(c.English);
        key.Open().WriteDword(L"English", c.English);
        const TSaverSettingsReading reading =
            ReadSaverSettings(TRegistryStore(HKEY_CURRENT_USER, key.Subkey), Russian(),
                              c.Rus ? cv::TLanguage::English : cv::TLanguage::Russian);
        CHECK(reading.Settings.Language == (c.Rus ? cv::TLanguage::Russian : cv::TLanguage::English));
        // The default name follows the language read from the key, not the fallback: with 0 stored
        // and English passed in, the name is the Russian one.
        CHECK(reading.Settings.User == DefaultUser(c.Rus ? cv::TLanguage::Russian : cv::TLanguage::English));
    }
}

TEST_CASE("REG_EXPAND_SZ reads as text, as it stands, and an empty text is an empty user") {
    TTestKey key(L"expand");
    WriteRaw(key, L"User", REG_EXPAND_SZ, Utf16(L"%USERNAME%"));
    WriteRaw(key, L"Birth", REG_EXPAND_SZ, Utf16(L"31.12.1999 23:59:58"));
    TSaverSettingsReading reading =
        ReadSaverSettings(TRegistryStore(HKEY_CURRENT_USER, key.Subkey), Russian(), cv::TLanguage::English);
    CHECK(reading.Problems.empty());
    CHECK(reading.Settings.User == "%USERNAME%");
    CHECK(reading.Settings.Birth == EncodeDateTime(1999, 12, 31, 23, 59, 58));

    // Replaces both the type and the text of User, while Birth stays from above. A present but
    // empty name is kept; only a missing one becomes "(specify in settings)".
    WriteRaw(key, L"User", REG_SZ, Utf16(L""));
    reading =
        ReadSaverSettings(TRegistryStore(HKEY_CURRENT_USER, key.Subkey), Russian(), cv::TLanguage::English);
    CHECK(reading.Problems.empty());
    CHECK(reading.Settings.User.empty());
}

TEST_CASE("a value of the wrong type is a problem and its setting takes the default") {
    struct TCase {
        const wchar_t* Name;
        DWORD Type;
        std::vector<unsigned char> Bytes;
    };
    // Several rows hold bytes that would make sense under the right type, such as the text "1" for
    // English or a full date as REG_BINARY, so the type alone must rule them out.
    const std::vector<TCase> cases{
        {L"English", REG_SZ, Utf16(L"1")},
        {L"English", REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0}},
        {L"Star", REG_BINARY, {0, 0, 0, 0}},
        {L"Star", REG_DWORD, {0, 0}}, // a DWORD of two bytes is no number
        {L"User", REG_DWORD, {1, 0, 0, 0}},
        {L"User", REG_MULTI_SZ, Utf16(std::wstring(L"Anna\0", 5))},
        {L"Birth", REG_DWORD, {1, 0, 0, 0}},
        {L"Birth", REG_BINARY, Utf16(L"07.03.1985 14:30:05")},
    };
    for (const TCase& c : cases) {
        CAPTURE(platform::win32::Utf8(c.Name));
        CAPTURE(c.Type);
        // A new key for each row: its destructor removes the bad value, which would otherwise add
        // a second problem to the next row's count.
        TTestKey key(L"wrongtype");
        WriteRaw(key, c.Name, c.Type, c.Bytes);
        const TSaverSettingsReading reading = ReadSaverSettings(TRegistryStore(HKEY_CURRENT_USER, key.Subkey),
                                                                Russian(), cv::TLanguage::English);
        REQUIRE(reading.Problems.size() == 1);
        CHECK(reading.Problems[0].Name == platform::win32::Utf8(c.Name));
        CHECK(reading.Problems[0].Why == TBadStoredValue::TWhy::WrongKind);
        // Compares the whole settings, so one bad value must leave the other three at their
        // defaults too.
        CHECK(reading.Settings == TSaverSettings{cv::TLanguage::English, true, "(specify in settings)",
                                                 EncodeDateTime(2000, 1, 1)});
    }
}

TEST_CASE("a birth text in another form that names one moment is read") {
    const std::pair<const wchar_t*, TDateTime> cases[] = {
        {L"1985-03-07 14:30:05", EncodeDateTime(1985, 3, 7, 14, 30, 5)},
        {L"07.03.1985", EncodeDateTime(1985, 3, 7)},
    };
    // Neither text fits the pictures of Russian(): one has the year first, the other has no time
    // and is read as midnight.
    for (const auto& [text, moment] : cases) {
        CAPTURE(platform::win32::Utf8(text));
        TTestKey key(L"otherform");
        WriteRaw(key, L"Birth", REG_SZ, Utf16(text));
        const TSaverSettingsReading reading =
            ReadSaverSettings(TRegistryStore(HKEY_CURRENT_USER, key.Subkey), Russian(), cv::TLanguage::English);
        CHECK(reading.Problems.empty());
        CHECK(reading.Settings.Birth == moment);
    }
}

TEST_CASE("a birth text that is no date and time in any form is a problem") {
    // In turn: a day past the month's end, an hour past 23 that is not carried into the next day,
    // text left over after a full date, and nothing at all. An empty birth is reported, unlike a
    // missing one or an empty user.
    for (const wchar_t* text :
         {L"32.01.1985 10:00:00", L"07.03.1985 24:00:00", L"07.03.1985 14:30:05 and more", L""}) {
        CAPTURE(platform::win32::Utf8(text));
        TTestKey key(L"notadate");
        WriteRaw(key, L"Birth", REG_SZ, Utf16(text));
        const TSaverSettingsReading reading = ReadSaverSettings(TRegistryStore(HKEY_CURRENT_USER, key.Subkey),
                                                                Russian(), cv::TLanguage::English);
        REQUIRE(reading.Problems.size() == 1);
        CHECK(reading.Problems[0].Why == TBadStoredValue::TWhy::NotADate);
        // The problem carries the rejected text itself, while the setting falls back to the
        // default date.
        CHECK(reading.Problems[0].Text == platform::win32::Utf8(text));
        CHECK(reading.Settings.Birth == EncodeDateTime(2000, 1, 1));
    }
}

TEST_CASE("the regional pictures write the birth moment and read it back") {
    struct TCase {
        const wchar_t* Date;
        const wchar_t* Time;
        const char* Written;
    };
    const TDateTime birth = EncodeDateTime(1985, 3, 7, 14, 30, 5);
    // Five past midnight is the hard case for a 12-hour picture: it is written with hour 12 and
    // AM, and must come back as hour 0.
    const TDateTime morning = EncodeDateTime(2001, 11, 23, 0, 5, 0);
    for (const TCase c : {TCase{L"dd.MM.yyyy", L"H:mm:ss", "07.03.1985 14:30:05"},
                          // Two year digits are written as four, or the birth would come back a century off.
                          TCase{L"M/d/yy", L"h:mm:ss tt", "3/7/1985 2:30:05 PM"},
                          TCase{L"yyyy-MM-dd", L"HH:mm:ss", "1985-03-07 14:30:05"},
                          TCase{L"d MMM yyyy", L"HH:mm:ss", "7 Mar 1985 14:30:05"},
                          TCase{L"dd/MM/yyyy", L"'h'HH'm'mm", "07/03/1985 h14m30"}}) {
        CAPTURE(platform::win32::Utf8(c.Date));
        const TWin32RegionalDateTime dates(c.Date, c.Time);
        // 7 March tells the order of day and month apart: M/d gives 3/7, dd/MM gives 07/03. Quoted
        // letters are copied as they are, so 'h'HH'm'mm gives h14m30.
        CHECK(dates.FormatBirth(birth) == c.Written);
        const std::optional<TDateTime> read = dates.ParseBirth(c.Written);
        REQUIRE(read);
        // A picture without seconds reads the time to the minute.
        CHECK(DecodeDateTime(*read).Minute == 30);
        CHECK(DecodeDateTime(*read).Hour == 14);
        CHECK(DateOf(*read) == DateOf(birth));
        const std::optional<TDateTime> back = dates.ParseBirth(dates.FormatBirth(morning));
        REQUIRE(back);
        CHECK(DecodeDateTime(*back).Hour == 0);
        CHECK(DateOf(*back) == DateOf(morning));
    }
    // One or two year digits grow to four and a full year is left alone. The quoted 'yy' is
    // literal text and must not be widened.
    CHECK(WithFullYear(L"dd.MM.yy") == L"dd.MM.yyyy");
    CHECK(WithFullYear(L"d/M/yyyy") == L"d/M/yyyy");
    CHECK(WithFullYear(L"'yy' d.M.y") == L"'yy' d.M.yyyy");
}

TEST_CASE("the user's own formats read back what they write") {
    const TWin32RegionalDateTime dates;
    const TDateTime birth = EncodeDateTime(1970, 12, 31, 23, 59, 59);
    CAPTURE(dates.FormatBirth(birth));
    // Compares the moment to the second, so the user's time format has to keep seconds here. On
    // the last second of a year, a slip of one second forward would change the date as well.
    CHECK(dates.ParseBirth(dates.FormatBirth(birth)) == birth);
    CHECK_FALSE(dates.TimeSeparator().empty());
}
