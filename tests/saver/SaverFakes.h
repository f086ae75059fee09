/*
 * Lets settings code be tested without a disk or the machine's locale. Values are preset in a map
 * or read back from it, while each write also adds a line to a log, so that a test can check what
 * was written and in which order. Birth dates pass through one fixed text form in both directions,
 * so a formatted date can be parsed again.
 */
#pragma once
// A settings store in memory that records what is written, and a regional date-time of fixed
// formats, for the tests of the screen saver's settings.

#include "model/DateTime.h"
#include "saver/SaverSettings.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace cv::saver::test {

class TMemoryStore final : public TSaverStore {
public:
    std::map<std::string, TStoredValue> Values;
    std::vector<std::string> Writes; // "English=number:1", "User=text:Anna", in order
    int Commits = 0;

    static TStoredValue Number(std::uint32_t n) { return {TStoredValue::TKind::Number, n, {}}; }
    static TStoredValue Text(std::string t) { return {TStoredValue::TKind::Text, 0, std::move(t)}; }
    static TStoredValue Other() { return {TStoredValue::TKind::Other, 0, {}}; }

    TStoredValue Read(std::string_view name) const override {
        const auto found = Values.find(std::string(name));
        // An unknown name gives a default-constructed value, and the lookup adds no entry to the
        // map.
        return found != Values.end() ? found->second : TStoredValue{};
    }
    void WriteNumber(std::string_view name, std::uint32_t value) override {
        Values[std::string(name)] = Number(value);
        // Writing a name twice leaves one value in the map but two lines here.
        Writes.push_back(std::string(name) + "=number:" + std::to_string(value));
    }
    void WriteText(std::string_view name, std::string_view value) override {
        Values[std::string(name)] = Text(std::string(value));
        Writes.push_back(std::string(name) + "=text:" + std::string(value));
    }
    void Commit() override { ++Commits; }
    std::string Location() const override { return "memory"; }
};

// "yyyy-mm-dd hh:mm:ss", and ":" between hours and minutes.
class TIsoDateTime final : public TRegionalDateTime {
public:
    std::string FormatBirth(TDateTime birth) const override {
        const DateTimeParts p = DecodeDateTime(birth);
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", p.Year, p.Month, p.Day, p.Hour,
                      p.Minute, p.Second);
        return text;
    }
    std::optional<TDateTime> ParseBirth(std::string_view text) const override {
        DateTimeParts p;
        char rest = 0;
        // The last %c catches anything after the seconds: "1985-03-07 14:30:05x" fills seven
        // fields and "1985-03-07" only three, so just six is a whole date.
        if (std::sscanf(std::string(text).c_str(), "%d-%d-%d %d:%d:%d%c", &p.Year, &p.Month, &p.Day, &p.Hour,
                        &p.Minute, &p.Second, &rest) != 6)
            return std::nullopt;
        return TryEncodeDateTime(p);
    }
    std::string TimeSeparator() const override { return ":"; }
};

} // namespace cv::saver::test
