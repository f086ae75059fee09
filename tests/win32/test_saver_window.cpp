// The saver's window: its class and title, the window procedure's input rules (three mouse events
// or a key end a full-screen run, system keys and the preview's input never do), the redraw
// thread that ends the run, and the close check with the screen saver password: asked only when
// "ScreenSaveUsePassword" says so, and only from a provider in the system directory.

#include "TestKey.h"

#include "platform/win32/ScreenSaverPassword.h"
#include "platform/win32/SystemLibrary.h"
#include "saver/win32/SaverProgram.h"
#include "saver/win32/SaverWindow.h"

#include <doctest/doctest.h>

#include <string>
#include <thread>
#include <vector>

using namespace cv;
using namespace cv::saver;

namespace {

struct TMessage {
    UINT Id;
    WPARAM W = 0;
};

// A run with a close check that counts its calls and answers as told.
struct TFixture {
    explicit TFixture(bool preview, bool mayEnd = true)
        : Run(preview, [this](TSaverRun& run) {
              ++Checks;
              if (!MayEnd)
                  run.Input.RestartMouseCountdown();
              return MayEnd;
          },
              [this](HDC, int width, int height) { Painted.emplace_back(width, height); }),
          MayEnd(mayEnd) {
        if (preview) {
            Parent = CreateWindowExW(0, L"STATIC", L"preview pane", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200,
                                     150, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
            REQUIRE(Parent != nullptr);
        }
        Window = CreateSaverWindow(Run, GetModuleHandleW(nullptr), 320, 240, Parent);
        REQUIRE(Window != nullptr);
    }
    TFixture(const TFixture&) = delete;
    TFixture& operator=(const TFixture&) = delete;
    ~TFixture() {
        DestroyWindow(Window);
        if (Parent != nullptr)
            DestroyWindow(Parent);
        // The WM_QUIT that the window's end posted is not for the next test.
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
    }

    void Send(const std::vector<TMessage>& messages) {
        for (const TMessage& m : messages)
            CHECK(SendMessageW(Window, m.Id, m.W, 0) == 0);
    }

    TSaverRun Run;
    bool MayEnd;
    int Checks = 0;
    std::vector<std::pair<int, int>> Painted;
    HWND Parent = nullptr;
    HWND Window = nullptr;
};

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// The title as the system keeps it: GetWindowText would ask the window, which answers nothing.
std::wstring TitleOf(HWND window) {
    wchar_t title[64] = {};
    InternalGetWindowText(window, title, 64);
    return title;
}

} // namespace

TEST_CASE("the full-screen window: its class, title and style; closing and system commands do nothing") {
    TFixture f(false);
    CHECK(ClassOf(f.Window) == L"ChronovitalScreenSaverClass");
    CHECK(TitleOf(f.Window) == L"ChronovitalSaver");
    CHECK(f.Run.SaverWindow == f.Window);
    const LONG_PTR style = GetWindowLongPtrW(f.Window, GWL_STYLE);
    CHECK((style & WS_POPUP) != 0);
    CHECK((style & WS_CAPTION) == 0);
    CHECK((GetWindowLongPtrW(f.Window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0);
    WNDCLASSW windowClass{};
    REQUIRE(GetClassInfoW(GetModuleHandleW(nullptr), L"ChronovitalScreenSaverClass", &windowClass));
    CHECK(windowClass.style == CS_PARENTDC);
    CHECK(windowClass.hCursor == nullptr);
    CHECK(windowClass.hbrBackground == nullptr);

    // The pointer anywhere over it is over its client area, so that it gets the mouse messages.
    CHECK(SendMessageW(f.Window, WM_NCHITTEST, 0, MAKELPARAM(5, 5)) == HTCLIENT);
    f.Send({{WM_CLOSE}, {WM_SYSCOMMAND, SC_CLOSE}, {WM_SYSCOMMAND, SC_MINIMIZE}});
    CHECK(IsWindow(f.Window));
    CHECK_FALSE(IsIconic(f.Window));
    CHECK_FALSE(f.Run.QuitRequested);
}

TEST_CASE("full screen: a key or the third mouse event ends the run, system keys never do") {
    struct TCase {
        const char* Name;
        std::vector<TMessage> Messages;
        bool Quit;
        int Checks;
    };
    const std::vector<TCase> cases{
        {"two mouse moves", {{WM_MOUSEMOVE}, {WM_MOUSEMOVE}}, false, 0},
        {"three mouse moves", {{WM_MOUSEMOVE}, {WM_MOUSEMOVE}, {WM_MOUSEMOVE}}, true, 1},
        {"a press of each button", {{WM_LBUTTONDOWN}, {WM_RBUTTONDOWN}, {WM_MBUTTONDOWN}}, true, 1},
        {"moves and a press", {{WM_MOUSEMOVE}, {WM_LBUTTONDOWN}, {WM_MOUSEMOVE}}, true, 1},
        {"a key", {{WM_KEYDOWN, VK_SPACE}}, true, 1},
        // The mouse short of its count before the redraw thread's next wake-up takes nothing back.
        {"a key, then two mouse moves", {{WM_KEYDOWN, VK_SPACE}, {WM_MOUSEMOVE}, {WM_MOUSEMOVE}}, true, 1},
        {"three moves, then a move and a key", {{WM_MOUSEMOVE}, {WM_MOUSEMOVE}, {WM_MOUSEMOVE}, {WM_MOUSEMOVE},
         {WM_KEYDOWN, VK_SPACE}}, true, 1},
        {"Alt and F10", {{WM_SYSKEYDOWN, VK_MENU}, {WM_SYSKEYDOWN, VK_F10}, {WM_SYSKEYUP, VK_F10}}, false, 0},
        {"releases and the wheel",
         {{WM_LBUTTONUP}, {WM_RBUTTONUP}, {WM_MBUTTONUP}, {WM_MOUSEWHEEL}, {WM_LBUTTONDBLCLK}, {WM_KEYUP}},
         false,
         0},
    };
    for (const TCase& c : cases) {
        CAPTURE(c.Name);
        TFixture f(false);
        f.Send(c.Messages);
        CHECK(f.Run.QuitRequested == c.Quit);
        CHECK(f.Checks == c.Checks);
    }
}

TEST_CASE("a refused password keeps the saver, and the mouse needs three events again") {
    TFixture f(false, false);
    f.Send({{WM_MOUSEMOVE}, {WM_MOUSEMOVE}, {WM_MOUSEMOVE}});
    CHECK_FALSE(f.Run.QuitRequested);
    CHECK(f.Checks == 1);
    CHECK(f.Run.Input.MouseCountdown() == 3);
    f.Send({{WM_MOUSEMOVE}, {WM_MOUSEMOVE}});
    CHECK(f.Checks == 1);
    f.MayEnd = true;
    f.Send({{WM_MOUSEMOVE}});
    CHECK(f.Checks == 2);
    CHECK(f.Run.QuitRequested);
}

TEST_CASE("the preview is a disabled child of its pane and ignores all input") {
    TFixture f(true);
    CHECK(GetParent(f.Window) == f.Parent);
    const LONG_PTR style = GetWindowLongPtrW(f.Window, GWL_STYLE);
    CHECK((style & WS_CHILD) != 0);
    CHECK((style & WS_DISABLED) != 0);
    f.Send({{WM_KEYDOWN, VK_ESCAPE}, {WM_MOUSEMOVE}, {WM_MOUSEMOVE}, {WM_MOUSEMOVE}, {WM_MOUSEMOVE},
            {WM_LBUTTONDOWN}, {WM_RBUTTONDOWN}});
    CHECK_FALSE(f.Run.QuitRequested);
    CHECK(f.Checks == 0);
}

TEST_CASE("the redraw thread measures and paints the window, and ends the run after a close") {
    TFixture f(false);
    f.Send({{WM_KEYDOWN, VK_RETURN}});
    REQUIRE(f.Run.QuitRequested);
    std::thread redraw(RedrawLoop, std::ref(f.Run));
    // Ends when the thread tells the window WM_DESTROY and the procedure posts the quit.
    RunMessageLoop();
    redraw.join();
    CHECK(f.Run.ScreenWidth == 320);
    CHECK(f.Run.ScreenHeight == 240);
    REQUIRE_FALSE(f.Painted.empty());
    CHECK(f.Painted.front() == std::pair{320, 240});
}

TEST_CASE("logging off or shutting down is never held up: the saver says yes and ends, without the password") {
    for (const bool preview : {false, true}) {
        CAPTURE(preview);
        TFixture f(preview, false);
        for (const LPARAM reason : {LPARAM{0}, LPARAM{ENDSESSION_LOGOFF}}) {
            CAPTURE(reason);
            CHECK(SendMessageW(f.Window, WM_QUERYENDSESSION, 0, reason) == TRUE);
        }
        CHECK(f.Run.QuitRequested);
        CHECK(f.Checks == 0);
        // A mouse event after it, short of the count, leaves it so, and the run ends.
        f.Send({{WM_MOUSEMOVE}});
        CHECK(f.Run.QuitRequested);
        std::thread redraw(RedrawLoop, std::ref(f.Run));
        RunMessageLoop();
        redraw.join();
        CHECK(f.Checks == 0);
    }
}

namespace {

// "ScreenSaveUsePassword" of the test prefix's desktop settings, put back at the end.
class TPasswordSetting {
public:
    TPasswordSetting() : Key(platform::win32::TRegistryKey::Create(HKEY_CURRENT_USER, L"Control Panel\\Desktop")) {
        REQUIRE(Key.IsOpen());
        Saved = Key.Read(L"ScreenSaveUsePassword");
    }
    TPasswordSetting(const TPasswordSetting&) = delete;
    TPasswordSetting& operator=(const TPasswordSetting&) = delete;
    ~TPasswordSetting() {
        if (Saved)
            Key.Write(L"ScreenSaveUsePassword", Saved->Type, Saved->Bytes.data(), static_cast<DWORD>(Saved->Bytes.size()));
        else
            Key.Delete(L"ScreenSaveUsePassword");
    }
    void Set(DWORD type, const std::vector<unsigned char>& bytes) {
        REQUIRE(Key.Write(L"ScreenSaveUsePassword", type, bytes.data(), static_cast<DWORD>(bytes.size())) ==
                ERROR_SUCCESS);
    }
    void Remove() { Key.Delete(L"ScreenSaveUsePassword"); }

private:
    platform::win32::TRegistryKey Key;
    std::optional<platform::win32::TRegistryValue> Saved;
};

// The test provider (PASSWORD.CPL beside the tests) copied into the system directory under a
// name of its own, removed at the end.
class TSystemProvider {
public:
    TSystemProvider() : Path(platform::win32::SystemFolder() + L"\\lvtestpw.cpl") {
        const std::wstring beside = platform::win32::ProgramFolder() + L"\\PASSWORD.CPL";
        REQUIRE(CopyFileW(beside.c_str(), Path.c_str(), FALSE));
    }
    TSystemProvider(const TSystemProvider&) = delete;
    TSystemProvider& operator=(const TSystemProvider&) = delete;
    ~TSystemProvider() { DeleteFileW(Path.c_str()); }
    const std::wstring Path;
};

bool Asked() {
    wchar_t asked[4] = {};
    return GetEnvironmentVariableW(L"LUMIVARA_PASSWORD_ASKED", asked, 4) > 0;
}

platform::win32::TPasswordCheck Check(const wchar_t* provider, const wchar_t* answer) {
    SetEnvironmentVariableW(L"LUMIVARA_PASSWORD_ASKED", nullptr);
    SetEnvironmentVariableW(L"LUMIVARA_PASSWORD_ANSWER", answer);
    return platform::win32::CheckScreenSaverPassword(nullptr, provider);
}

} // namespace

TEST_CASE("the close check asks the provider only when the desktop asks for a password") {
    TPasswordSetting setting;
    const TSystemProvider provider;
    struct TCase {
        const char* Name;
        DWORD Type;
        std::vector<unsigned char> Bytes;
        bool UsesPassword;
    };
    const std::vector<TCase> cases{
        {"1 as REG_DWORD", REG_DWORD, {1, 0, 0, 0}, true},
        {"0", REG_DWORD, {0, 0, 0, 0}, false},
        {"-1", REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF}, false},
        // The four bytes count, whatever the type says.
        {"1 as REG_BINARY", REG_BINARY, {1, 0, 0, 0}, true},
        {"one byte", REG_BINARY, {2}, true},
        {"\"1\" as text, four bytes", REG_SZ, {'1', 0, 0, 0}, true},
        {"more than four bytes", REG_BINARY, {1, 0, 0, 0, 0}, false},
    };
    for (const TCase& c : cases) {
        CAPTURE(c.Name);
        setting.Set(c.Type, c.Bytes);
        const auto refused = Check(L"lvtestpw.cpl", L"0");
        CHECK(Asked() == c.UsesPassword);
        CHECK(refused.ProviderAsked == c.UsesPassword);
        CHECK(refused.MayEnd == !c.UsesPassword);
        const auto accepted = Check(L"lvtestpw.cpl", L"1");
        CHECK(accepted.MayEnd);
        CHECK(accepted.ProviderAsked == c.UsesPassword);
    }
    setting.Remove();
    const auto missing = Check(L"lvtestpw.cpl", L"0");
    CHECK_FALSE(Asked());
    CHECK(missing.MayEnd);
    CHECK_FALSE(missing.ProviderAsked);
}

TEST_CASE("a PASSWORD.CPL beside the program or in the working directory is never loaded") {
    TPasswordSetting setting;
    setting.Set(REG_DWORD, {1, 0, 0, 0});
    const std::wstring folder = platform::win32::ProgramFolder();
    REQUIRE(SetCurrentDirectoryW(folder.c_str()));
    // The planted provider is there for anyone who searches the usual way: it would refuse.
    const HMODULE planted = LoadLibraryW(L"PASSWORD.CPL");
    REQUIRE(planted != nullptr);
    FreeLibrary(planted);

    const auto check = Check(L"PASSWORD.CPL", L"0");
    CHECK_FALSE(Asked());
    // This system has no provider of its own: the saver may end.
    CHECK(check.MayEnd);
    CHECK_FALSE(check.ProviderAsked);
}

TEST_CASE("the window handle of /p and /a: decimal with an optional minus, else none") {
    struct TCase {
        const char* Text;
        std::intptr_t Handle;
    };
    for (const TCase c : {TCase{"", 0}, TCase{"4711", 4711}, TCase{"-5", -5}, TCase{"12x", 0}, TCase{"0x10", 0},
                          TCase{" 12", 0}, TCase{"99999999999999999999999", 0}}) {
        CAPTURE(c.Text);
        CHECK(WindowArgument(c.Text) == reinterpret_cast<HWND>(c.Handle));
    }
}
