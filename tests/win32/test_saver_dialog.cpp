// The saver's settings dialog: its captions in the language ticked, switching at once; "OK"
// writes the four values to the registry, the close box and Escape write nothing; a failed write
// is told; the site link opens the page of the language ticked; without a web site the link opens
// the help pages beside the saver or beside the installed main program, and without those there
// is no link.

#include "TestKey.h"

#include "platform/win32/InstalledProgram.h"
#include "platform/win32/WideText.h"
#include "saver/win32/FormSettings.h"
#include "saver/win32/ProductSite.h"
#include "saver/win32/RegionalDateTime.h"
#include "saver/win32/RegistryStore.h"

#include <doctest/doctest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using namespace cv;
using namespace cv::saver;
using cv::test::TTestKey;

namespace {

// Copies at most 127 characters, the last place being kept for the closing zero, so a longer text
// comes back cut. The buffer starts zeroed, so a window without text gives an empty string.
std::wstring Text(HWND window) {
    wchar_t text[128] = {};
    GetWindowTextW(window, text, 128);
    return text;
}

bool Checked(HWND box) {
    return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// The form's two handlers capture this fixture's address, so a fixture has to stay where it was
// constructed while its form can still call them. What they record lands in Opened and Errors, in
// the order of the calls.
struct TFixture {
    explicit TFixture(std::wstring site = L"https://lumivara.example/")
        : Store(HKEY_CURRENT_USER, Key.Subkey), Form(Store, std::move(site)) {
        Form.SetSiteOpener([this](HWND, const std::wstring& page) { Opened.push_back(page); });
        Form.SetErrorReporter([this](HWND, const std::wstring& text) { Errors.push_back(text); });
    }
    // Opens the key anew for each value, so it sees what is in the registry now. One value present
    // is enough for true; a false result therefore means that none of the four was written.
    bool HasValues() const {
        return Key.Open().Read(L"English").has_value() || Key.Open().Read(L"Star").has_value() ||
               Key.Open().Read(L"User").has_value() || Key.Open().Read(L"Birth").has_value();
    }

    // Declared before Store because Store is built from Key.Subkey, and members are initialised in
    // the order of their declaration, whatever the constructor's list says. The same holds for
    // Store and Form.
    TTestKey Key{L"dialog"};
    TRegistryStore Store;
    // Not handed to the form: it serves only to read the settings back. Its two patterns match the
    // text expected in "Birth", such as 07.03.1985 14:30:15.
    TWin32RegionalDateTime Dates{L"dd.MM.yyyy", L"HH:mm:ss"};
    TFormSettings Form;
    std::vector<std::wstring> Opened;
    std::vector<std::wstring> Errors;
};

} // namespace

TEST_CASE("the captions follow \"English\" and switch when it is clicked") {
    TFixture f;
    f.Form.Fill(cv::TLanguage::Russian, true, "Анна", EncodeDateTime(1985, 3, 7, 14, 30));
    // A const reference: from here on the test changes the dialog only through window messages, as
    // a user's actions would.
    const TFormSettings& d = f.Form;
    CHECK(Text(d.Handle()) == L"Настройки");
    CHECK_FALSE(Checked(d.Control(TFormSettings::CheckBoxEnglish)));
    CHECK(Text(d.Control(TFormSettings::CheckBoxEnglish)) == L"English");
    CHECK(Text(d.Control(TFormSettings::CheckBoxStar)) == L"Звезды");
    CHECK(Text(d.Control(TFormSettings::LabelUser)) == L"Пользователь");
    CHECK(Text(d.Control(TFormSettings::LabelDate)) == L"День рождения");
    CHECK(Text(d.Control(TFormSettings::LabelTime)) == L"Время рождения");
    CHECK(Text(d.Control(TFormSettings::GroupBoxAbout)) == L"О программе");
    CHECK(Text(d.Control(TFormSettings::LabelVersion)) == L"1.0.0.1");
    CHECK(Text(d.Control(TFormSettings::LabelSite)) == L"lumivara.example");
    CHECK(Text(d.Control(TFormSettings::EditUser)) == L"Анна");

    // SendMessageW returns only after the click has been handled, the parent's notification
    // included, so the new captions can be read on the very next line.
    SendMessageW(d.Control(TFormSettings::CheckBoxEnglish), BM_CLICK, 0, 0);
    CHECK(Checked(d.Control(TFormSettings::CheckBoxEnglish)));
    CHECK(Text(d.Handle()) == L"Settings");
    CHECK(Text(d.Control(TFormSettings::CheckBoxStar)) == L"Star");
    CHECK(Text(d.Control(TFormSettings::LabelUser)) == L"User");
    CHECK(Text(d.Control(TFormSettings::LabelDate)) == L"Day of birth");
    CHECK(Text(d.Control(TFormSettings::LabelTime)) == L"Time of birth");
    CHECK(Text(d.Control(TFormSettings::GroupBoxAbout)) == L"About");

    // The site link, clicked, opens the page of the language ticked now.
    SendMessageW(d.Handle(), WM_COMMAND, MAKEWPARAM(TFormSettings::LabelSite, STN_CLICKED),
                 reinterpret_cast<LPARAM>(d.Control(TFormSettings::LabelSite)));
    // Unticks "English" again, so that the second click on the link must give the page without
    // "english/" in its path.
    SendMessageW(d.Control(TFormSettings::CheckBoxEnglish), BM_CLICK, 0, 0);
    SendMessageW(d.Handle(), WM_COMMAND, MAKEWPARAM(TFormSettings::LabelSite, STN_CLICKED),
                 reinterpret_cast<LPARAM>(d.Control(TFormSettings::LabelSite)));
    // Compares the whole list, so the order counts and a page opened twice for one click would
    // fail as well.
    CHECK(f.Opened == std::vector<std::wstring>{L"https://lumivara.example/english/index.html",
                                                L"https://lumivara.example/index.html"});
    // The user's name is at most 50 characters.
    SetWindowTextW(d.Control(TFormSettings::EditUser), L"");
    // The characters are sent one by one as typed input because an edit control's text limit holds
    // for typing, not for text set by the program. Of the 60, the last 10 must be refused.
    for (int k = 0; k < 60; ++k)
        SendMessageW(d.Control(TFormSettings::EditUser), WM_CHAR, L'x', 0);
    CHECK(GetWindowTextLengthW(d.Control(TFormSettings::EditUser)) == 50);
}

TEST_CASE("\"OK\" writes the four values as the controls hold them") {
    TFixture f;
    // Unlike the test above, the time has seconds: 14:30:15 must come through the dialog
    // unrounded, into the registry and back.
    f.Form.Fill(cv::TLanguage::Russian, true, "Анна", EncodeDateTime(1985, 3, 7, 14, 30, 15));
    // Each click flips a box from what Fill set: "English" from unticked to ticked, hence 1 below,
    // and "Star" from ticked to unticked, hence 0.
    SendMessageW(f.Form.Control(TFormSettings::CheckBoxEnglish), BM_CLICK, 0, 0);
    SendMessageW(f.Form.Control(TFormSettings::CheckBoxStar), BM_CLICK, 0, 0);
    SetWindowTextW(f.Form.Control(TFormSettings::EditUser), L"Anna Petrova");
    SendMessageW(f.Form.Control(TFormSettings::BitBtnOk), BM_CLICK, 0, 0);
    CHECK(f.Form.Closed());
    CHECK(f.Errors.empty());

    const platform::win32::TRegistryKey key = f.Key.Open();
    CHECK(key.Read(L"English")->Type == REG_DWORD);
    CHECK(key.Read(L"English")->Dword() == 1u);
    CHECK(key.Read(L"Star")->Dword() == 0u);
    CHECK(key.Read(L"User")->Type == REG_SZ);
    CHECK(key.Read(L"User")->String() == L"Anna Petrova");
    CHECK(key.Read(L"Birth")->String() == L"07.03.1985 14:30:15");
    // What the dialog wrote, the saver reads back.
    const TSaverSettingsReading reading = ReadSaverSettings(f.Store, f.Dates, cv::TLanguage::Russian);
    CHECK(reading.Problems.empty());
    // Russian was passed to the reading above while the dialog stored English, so English here can
    // only come from the stored value.
    CHECK(reading.Settings == TSaverSettings{cv::TLanguage::English, false, "Anna Petrova",
                                             EncodeDateTime(1985, 3, 7, 14, 30, 15)});
}

TEST_CASE("the close box and Escape write nothing, also after the language was switched") {
    // One pass for each way out, with a fixture of its own, so that values written in the first
    // pass could not hide in the second.
    for (const UINT close : {UINT(WM_CLOSE), UINT(WM_COMMAND)}) {
        CAPTURE(close);
        TFixture f;
        f.Form.Fill(cv::TLanguage::English, true, "Anna", EncodeDateTime(1985, 3, 7));
        SendMessageW(f.Form.Control(TFormSettings::CheckBoxEnglish), BM_CLICK, 0, 0);
        // Changes the name too, so that the dialog holds edits that differ from what it was filled
        // with when it is closed.
        SetWindowTextW(f.Form.Control(TFormSettings::EditUser), L"Someone else");
        // Escape reaches a dialog as WM_COMMAND with IDCANCEL, which is what is sent here;
        // WM_CLOSE takes no parameters, hence the 0.
        SendMessageW(f.Form.Handle(), close, close == WM_COMMAND ? IDCANCEL : 0, 0);
        CHECK(f.Form.Closed());
        CHECK_FALSE(f.HasValues());
    }
}

namespace {

// A store that cannot be written.
class TReadOnlyStore final : public TSaverStore {
public:
    TStoredValue Read(std::string_view) const override { return {}; }
    // Both kinds of write throw, so saving fails whichever value the dialog writes first.
    void WriteNumber(std::string_view, std::uint32_t) override { throw TSaverStoreError("no access"); }
    void WriteText(std::string_view, std::string_view) override { throw TSaverStoreError("no access"); }
    void Commit() override {}
    std::string Location() const override { return "nowhere"; }
};

} // namespace

TEST_CASE("a write that fails is told, and the dialog still closes") {
    // Declared before the form, so that it is destroyed after it.
    TReadOnlyStore store;
    TFormSettings form(store, L"https://lumivara.example/");
    std::vector<std::wstring> errors;
    form.SetErrorReporter([&](HWND, const std::wstring& text) { errors.push_back(text); });
    form.Fill(cv::TLanguage::English, true, "Anna", EncodeDateTime(1985, 3, 7));
    SendMessageW(form.Control(TFormSettings::BitBtnOk), BM_CLICK, 0, 0);
    // Exactly one message, although every write to this store would fail. It must be a REQUIRE, as
    // the next line indexes the list.
    REQUIRE(errors.size() == 1);
    // The sentence is in the language the form was filled with, and the text of the store's
    // exception follows on a line of its own.
    CHECK(errors[0] == L"The settings could not be saved:\nno access");
    CHECK(form.Closed());
}

namespace {

// The installed main program's entry under one root, as the installer writes it; what was there
// before is put back at the end.
class TInstallEntry {
public:
    // Notes what is there and then removes the value, so each test starts with no install location
    // under this root.
    explicit TInstallEntry(HKEY root) : Root(root) {
        const auto key = platform::win32::TRegistryKey::OpenForReading(root, platform::win32::InstalledProgramKey);
        // Kept apart from Saved because the key can exist without an "InstallLocation" value, and
        // the destructor treats the two cases differently.
        Existed = key.IsOpen();
        if (Existed)
            Saved = key.Read(L"InstallLocation");
        Remove();
    }
    // A copy would restore the registry a second time, possibly over what a later test had set.
    TInstallEntry(const TInstallEntry&) = delete;
    TInstallEntry& operator=(const TInstallEntry&) = delete;
    // Three cases: a key that was not there is deleted whole; a value that was there is written
    // back with its own type and raw bytes; a key that had no such value loses only the value.
    ~TInstallEntry() {
        if (!Existed) {
            platform::win32::DeleteRegistryTree(Root, platform::win32::InstalledProgramKey);
            return;
        }
        auto key = platform::win32::TRegistryKey::Create(Root, platform::win32::InstalledProgramKey);
        if (Saved)
            key.Write(L"InstallLocation", Saved->Type, Saved->Bytes.data(), static_cast<DWORD>(Saved->Bytes.size()));
        else
            key.Delete(L"InstallLocation");
    }
    // Stops the test if the root cannot be written, for example the machine's root without
    // administrator rights. The checks after it would otherwise judge an entry that was never
    // made.
    void Set(const std::wstring& folder) {
        auto key = platform::win32::TRegistryKey::Create(Root, platform::win32::InstalledProgramKey);
        REQUIRE(key.IsOpen());
        REQUIRE(key.WriteString(L"InstallLocation", folder) == ERROR_SUCCESS);
    }
    // Opens the key for reading first, so that removing from a root without the key does not
    // create one. Only the value goes; the key and its other values stay.
    void Remove() {
        auto key = platform::win32::TRegistryKey::OpenForReading(Root, platform::win32::InstalledProgramKey);
        if (key.IsOpen())
            platform::win32::TRegistryKey::Create(Root, platform::win32::InstalledProgramKey).Delete(L"InstallLocation");
    }

private:
    HKEY Root;
    bool Existed = false;
    std::optional<platform::win32::TRegistryValue> Saved;
};

// Program folders of a test's own in the temporary folder, with or without the help pages.
class TFolders {
public:
    // The process id keeps test programs running side by side out of each other's folders. What an
    // earlier process with the same id may have left is cleared first.
    TFolders() : Root(std::filesystem::temp_directory_path() / ("lumivara-help-" + std::to_string(GetCurrentProcessId()))) {
        std::filesystem::remove_all(Root);
    }
    TFolders(const TFolders&) = delete;
    TFolders& operator=(const TFolders&) = delete;
    // Takes the overload with an error code, since an exception must not leave a destructor; a
    // folder that cannot be removed is left.
    ~TFolders() {
        std::error_code error;
        std::filesystem::remove_all(Root, error);
    }
    // The "help" and "help/english" folders are made in either case, and only the pages depend on
    // withHelp. A folder made without help thus shows that HelpSite asks for more than the
    // folder's existence.
    std::wstring Make(const std::wstring& name, bool withHelp) const {
        const std::filesystem::path folder = Root / name;
        std::filesystem::create_directories(folder / "help" / "english");
        if (withHelp)
            for (const auto* page : {"index.html", "english/index.html"})
                std::ofstream(folder / "help" / page) << "<html></html>";
        return folder.wstring();
    }

    const std::filesystem::path Root;
};

} // namespace

TEST_CASE("the installed main program's folder: the per-user install's first, else the per-machine one's") {
    TInstallEntry user(HKEY_CURRENT_USER);
    TInstallEntry machine(HKEY_LOCAL_MACHINE);
    // Holds on a machine with the program installed too, because both entries were emptied by
    // their constructors.
    CHECK_FALSE(platform::win32::InstalledProgramFolder().has_value());
    machine.Set(L"C:\\Program Files\\Lumivara");
    CHECK(platform::win32::InstalledProgramFolder() == L"C:\\Program Files\\Lumivara");
    user.Set(L"C:\\Users\\anna\\AppData\\Local\\Programs\\Lumivara");
    // The per-machine entry is still set, so this shows which of the two wins.
    CHECK(platform::win32::InstalledProgramFolder() == L"C:\\Users\\anna\\AppData\\Local\\Programs\\Lumivara");
    // Written in quotes or with a closing backslash, it is the same folder; empty, it names none.
    user.Set(L"\"D:\\Lumivara\\\"");
    // The stored text is "D:\Lumivara\" with the quotes included; both the quotes and the closing
    // backslash must be gone.
    CHECK(platform::win32::InstalledProgramFolder() == L"D:\\Lumivara");
    user.Set(L"");
    // An empty per-user entry counts as none, so the per-machine one set earlier is found again.
    CHECK(platform::win32::InstalledProgramFolder() == L"C:\\Program Files\\Lumivara");
}

TEST_CASE("the help link without a web site: the saver's own help, else the installed program's, else none") {
    TInstallEntry user(HKEY_CURRENT_USER);
    TInstallEntry machine(HKEY_LOCAL_MACHINE);
    const TFolders folders;
    // The saver installed into the system folder has no help beside it.
    const std::wstring saver = folders.Make(L"system", false);
    const std::wstring saverWithHelp = folders.Make(L"portable", true);
    const std::wstring program = folders.Make(L"program", true);
    const std::wstring emptyProgram = folders.Make(L"broken", false);

    CHECK(HelpSite(saver).empty());
    CHECK(HelpSite(saverWithHelp) == saverWithHelp + L"\\help\\");
    machine.Set(program);
    CHECK(HelpSite(saver) == program + L"\\help\\");
    // The saver's own help comes first even now that an installed program with help is registered.
    CHECK(HelpSite(saverWithHelp) == saverWithHelp + L"\\help\\");
    // A per-user install whose help is gone: no link rather than one to nothing.
    user.Set(emptyProgram);
    // The per-machine entry still names a folder with help, but a per-user entry that names a
    // folder hides it, even if that folder has no pages. Only an empty or absent entry lets the
    // search go on.
    CHECK(HelpSite(saver).empty());
    user.Set(program);

    TFixture withHelp(HelpSite(saver));
    withHelp.Form.Fill(cv::TLanguage::Russian, true, "Anna", EncodeDateTime(1985, 3, 7));
    const HWND link = withHelp.Form.Control(TFormSettings::LabelSite);
    REQUIRE(link != nullptr);
    // With a folder as the site there is no host name to show, so the caption is the product's
    // name.
    CHECK(Text(link) == L"Lumivara");
    SendMessageW(withHelp.Form.Handle(), WM_COMMAND, MAKEWPARAM(TFormSettings::LabelSite, STN_CLICKED),
                 reinterpret_cast<LPARAM>(link));
    // The form was filled with Russian, so the page is the one directly under "help", not the one
    // under "english".
    CHECK(withHelp.Opened == std::vector<std::wstring>{program + L"\\help\\index.html"});
    SendMessageW(withHelp.Form.Handle(), WM_CLOSE, 0, 0);

    // Both entries must go: with either left, HelpSite could still find the program folder, whose
    // pages are there until the end of the test.
    user.Remove();
    machine.Remove();
    TFixture without(HelpSite(saver));
    without.Form.Fill(cv::TLanguage::Russian, true, "Anna", EncodeDateTime(1985, 3, 7));
    // The control is not created at all, rather than hidden or left without a caption.
    CHECK(without.Form.Control(TFormSettings::LabelSite) == nullptr);
    // The rest of the about box is all there.
    CHECK(Text(without.Form.Control(TFormSettings::LabelVersion)) == L"1.0.0.1");
    // The picture's corner keeps the product's name.
    CHECK(SiteCornerText(HelpSite(saver)) == "LUMIVARA");
    SendMessageW(without.Form.Handle(), WM_CLOSE, 0, 0);
}
