#pragma once
// The screen saver's four settings, read once at start from a store of named values (the
// registry key on Windows, a key file elsewhere) and written there by the settings dialog.
// Both stores keep a kind with each value, a number or a text, and a value of the wrong kind is
// reported instead of being guessed at.

#include "model/DateTime.h"
#include "model/Language.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cv::saver {

struct TSaverSettings {
    TLanguage Language = TLanguage::English; // of every text of the saver
    bool Star = true; // the picture draws the random stars
    std::string User; // UTF-8
    TDateTime Birth = 0.0;
    friend bool operator==(const TSaverSettings&, const TSaverSettings&) = default;
};

// The names of the four values, in the order they are read and written.
inline constexpr std::string_view ValueEnglish = "English";
inline constexpr std::string_view ValueStar = "Star";
inline constexpr std::string_view ValueUser = "User";
inline constexpr std::string_view ValueBirth = "Birth";

struct TStoredValue {
    enum class TKind {
        Missing,
        Number, // a 32-bit number (REG_DWORD)
        Text,   // a text (REG_SZ), UTF-8
        Other,  // something else: another registry type, a line that is neither kind
    };
    TKind Kind = TKind::Missing;
    std::uint32_t Number = 0;
    std::string Text;
};

// A store that cannot be written says why in a text for the user.
class TSaverStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TSaverStore {
public:
    virtual ~TSaverStore() = default;
    // The value stored under the name (compared without regard to case); Missing when there is
    // none, also when the store itself cannot be read.
    virtual TStoredValue Read(std::string_view name) const = 0;
    virtual void WriteNumber(std::string_view name, std::uint32_t value) = 0;
    virtual void WriteText(std::string_view name, std::string_view value) = 0;
    // Makes the writes lasting; throws TSaverStoreError when it cannot.
    virtual void Commit() = 0;
    // Where the values live, for messages: a file's path, a registry key.
    virtual std::string Location() const = 0;

protected:
    TSaverStore() = default;
    TSaverStore(const TSaverStore&) = default;
    TSaverStore& operator=(const TSaverStore&) = default;
};

// The user's regional date and time. Earlier versions stored the birth moment as the short date,
// one blank and the long time, as the user's system writes them (FormatBirth); it is stored now in
// one fixed form (model/StoredDateTime.h), and the regional form is still read.
class TRegionalDateTime {
public:
    virtual ~TRegionalDateTime() = default;
    virtual std::string FormatBirth(TDateTime birth) const = 0;
    // std::nullopt when the text is not a date and time in the regional formats.
    virtual std::optional<TDateTime> ParseBirth(std::string_view text) const = 0;
    // What stands between the hours and the minutes of a time.
    virtual std::string TimeSeparator() const = 0;

protected:
    TRegionalDateTime() = default;
    TRegionalDateTime(const TRegionalDateTime&) = default;
    TRegionalDateTime& operator=(const TRegionalDateTime&) = default;
};

// A stored value that could not be used; the setting took its default instead.
struct TBadStoredValue {
    std::string Name;
    std::string Text; // what was stored, when it was a text
    enum class TWhy { WrongKind, NotADate } Why = TWhy::WrongKind;
    friend bool operator==(const TBadStoredValue&, const TBadStoredValue&) = default;
};

struct TSaverSettingsReading {
    TSaverSettings Settings;
    std::vector<TBadStoredValue> Problems;
};

// "(указать в настройках)" or "(specify in settings)".
std::string DefaultUser(TLanguage language);
// 1 January 2000, 00:00.
TDateTime DefaultBirth();

// Reads "English", "Star", "User" and "Birth" in this order: the default user text depends on the
// language, which comes from the system (systemLanguage) when "English" is missing. "Birth" is read
// in the fixed form, the regional form of `dates` or a common form of another region. A bad value
// gives its setting the default and is listed.
TSaverSettingsReading ReadSaverSettings(const TSaverStore& store, const TRegionalDateTime& dates,
                                        TLanguage systemLanguage);

// Writes the four values in the same order, the birth moment in the fixed form whatever the region,
// and commits them; throws TSaverStoreError.
void WriteSaverSettings(TSaverStore& store, const TSaverSettings& settings);

// What went wrong, for the user, in the saver's language: one line per value and where the
// values live.
std::string BadValuesText(const std::vector<TBadStoredValue>& problems, const std::string& location,
                          TLanguage language);
// The whole message: that list, then what happens now: the settings dialog shows the defaults
// (dialog), or the full-screen saver does not start.
std::string BadValuesMessage(const TSaverSettingsReading& reading, const std::string& location, bool dialog);

} // namespace cv::saver
