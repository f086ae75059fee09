// The screen saver's key file, as a user or another program may have left it: any text read,
// the four settings taken from it, and written back. What is written reads back the same, and a
// write changes no line of another name.

#include "FuzzCheck.h"
#include "saver/KeyFile.h"
#include "saver/SaverSettings.h"
#include "saver/qt/QtRegionalDateTime.h"

#include <array>

using cv::fuzz::Expect;
using cv::saver::TStoredValue;

namespace {

// The settings store over a key file's text, as the saver's own store is, without the file.
class TTextStore final : public cv::saver::TSaverStore {
public:
    explicit TTextStore(std::string_view text) : Text(text) {}
    TStoredValue Read(std::string_view name) const override { return Text.Read(name); }
    void WriteNumber(std::string_view name, std::uint32_t value) override { Text.WriteNumber(name, value); }
    void WriteText(std::string_view name, std::string_view value) override { Text.WriteText(name, value); }
    void Commit() override {}
    std::string Location() const override { return "fuzz"; }

    cv::saver::TKeyFileText Text;
};

bool Same(const TStoredValue& a, const TStoredValue& b) {
    return a.Kind == b.Kind && a.Number == b.Number && a.Text == b.Text;
}

constexpr std::array<std::string_view, 5> Names{"English", "Star", "User", "Birth", "Other"};

} // namespace

// The first byte chooses the date formats and the name a raw value is written under.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static const std::array<cv::saver::TQtRegionalDateTime, 3> dates{
        cv::saver::TQtRegionalDateTime(QLocale::c()),
        cv::saver::TQtRegionalDateTime(QLocale(QLocale::English, QLocale::UnitedStates)),
        cv::saver::TQtRegionalDateTime(QLocale(QLocale::Russian, QLocale::Russia))};
    const cv::saver::TRegionalDateTime& regional = dates[data[0] % dates.size()];
    const std::string_view text = cv::fuzz::Bytes(data + 1, size - 1);

    const TTextStore store(text);
    const cv::saver::TSaverSettingsReading reading =
        cv::saver::ReadSaverSettings(store, regional, cv::TLanguage::English);
    static_cast<void>(
        cv::saver::BadValuesText(reading.Problems, store.Location(), reading.Settings.Language));

    TTextStore saved(text);
    cv::saver::WriteSaverSettings(saved, reading.Settings);
    const TTextStore reread(saved.Text.Text());
    const cv::saver::TSaverSettingsReading again =
        cv::saver::ReadSaverSettings(reread, regional, cv::TLanguage::English);
    Expect(again.Settings == reading.Settings, "the settings written read back the same");
    Expect(again.Problems.empty(), "the settings written read back without a complaint");
    Expect(Same(reread.Read("Other"), store.Read("Other")), "a write keeps the values of other names");

    // The whole input as one text value, written into the file it came from.
    const std::string_view name = Names[(data[0] / 3) % Names.size()];
    cv::saver::TKeyFileText file(text);
    file.WriteText(name, text);
    const cv::saver::TKeyFileText fileAgain(file.Text());
    const TStoredValue value = fileAgain.Read(name);
    Expect(value.Kind == TStoredValue::TKind::Text && value.Text == text, "any text written reads back the same");
    for (const std::string_view other : Names)
        if (other != name)
            Expect(Same(fileAgain.Read(other), cv::saver::TKeyFileText(text).Read(other)),
                   "a write keeps the values of other names");
    return 0;
}
