/*
 * Starts the program in the mode its arguments select: full screen, preview, settings dialog,
 * password change or nothing. The settings, regional formats and site are read first, and the two
 * drawing modes receive them packed in a painter. Each of these modes builds a run object, creates
 * a window for it and lets a message loop and a redraw thread share it until the loop ends. The
 * thread must be joined before the run object goes out of scope.
 */
#include "saver/win32/SaverProgram.h"

#include "platform/Clock.h"
#include "platform/SystemLocale.h"
#include "platform/win32/ScreenSaverPassword.h"
#include "platform/win32/WideText.h"
#include "saver/SaverCommandLine.h"
#include "saver/SaverFrame.h"
#include "saver/win32/FormSettings.h"
#include "saver/win32/ProductSite.h"
#include "saver/win32/RegionalDateTime.h"
#include "saver/win32/RegistryStore.h"
#include "saver/win32/SaverPicture.h"
#include "saver/win32/SaverWindow.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <thread>

namespace cv::saver {

namespace {

constexpr const wchar_t* ProgramName = L"Chronovital.scr";

// Draws the frames of one run: the settings, the regional time separator and the site are read
// once at start, the moment and the stars anew for every frame.
class TFramePainter {
public:
    TFramePainter(TSaverSettings settings, std::string timeSeparator, std::string siteText, bool preview)
        : Settings(std::move(settings)), TimeSeparator(std::move(timeSeparator)), SiteText(std::move(siteText)),
          Preview(preview) {}

    void operator()(HDC dc, int width, int height) {
        TFrameInput input;
        input.Settings = Settings;
        input.Now = platform::LocalNow();
        input.Preview = Preview;
        input.TimeSeparator = TimeSeparator;
        input.SiteText = SiteText;
        const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        // The multiplier is odd, so different frame counts give different products in 32 bits; two
        // frames drawn at the same clock reading still get different seeds.
        input.StarSeed = static_cast<std::uint32_t>(ticks) ^ (++FrameCount * 0x9E3779B9u);
        // The layout may be tried at several sizes before the final drawing. Only the size changes
        // between these calls; the moment and the star seed stay fixed, so the frame that was
        // measured is the frame that is drawn.
        PaintSaverPicture(dc, width, height, [&input](int layoutWidth, int layoutHeight) {
            input.Width = layoutWidth;
            input.Height = layoutHeight;
            return ComputeFrame(input);
        });
    }

private:
    TSaverSettings Settings;
    std::string TimeSeparator;
    std::string SiteText;
    bool Preview;
    std::uint32_t FrameCount = 0;
};

bool CloseCheck(TSaverRun& run) {
    const platform::win32::TPasswordCheck check = platform::win32::CheckScreenSaverPassword(run.SaverWindow);
    // After the password dialog the mouse needs its three events again.
    if (check.ProviderAsked)
        run.Input.RestartMouseCountdown();
    return check.MayEnd;
}

// The window is run until its message loop ends; the redraw thread then ends within a second.
void RunWindow(TSaverRun& run) {
    // The thread gets a reference, not a copy, since both sides work on the same run. LoopEnded
    // has to be set before join, as it is the sign for the thread to finish.
    std::thread redraw(RedrawLoop, std::ref(run));
    RunMessageLoop();
    run.LoopEnded = true;
    redraw.join();
}

void RunFullScreen(HINSTANCE instance, TFramePainter painter) {
    TSaverRun run(false, CloseCheck, std::move(painter));
    const HWND foreground = GetForegroundWindow();
    // The pointer is hidden whatever its display count was.
    while (ShowCursor(FALSE) >= 0) {
    }
    RECT desktop{};
    GetWindowRect(GetDesktopWindow(), &desktop);
    if (CreateSaverWindow(run, instance, desktop.right - desktop.left, desktop.bottom - desktop.top, nullptr) !=
        nullptr) {
        BOOL previous = FALSE;
        // The system is told that a saver is running only once the window exists, and told the
        // opposite after the loop, so a failed creation leaves the state untouched.
        SystemParametersInfoW(SPI_SCREENSAVERRUNNING, TRUE, &previous, 0);
        RunWindow(run);
        SystemParametersInfoW(SPI_SCREENSAVERRUNNING, FALSE, &previous, 0);
    }
    // One call raises the count by one, from -1 back to 0, where the pointer shows again.
    ShowCursor(TRUE);
    if (foreground != nullptr)
        SetForegroundWindow(foreground);
}

void RunPreview(HINSTANCE instance, HWND parent, TFramePainter painter) {
    // The parent's handle can come from the command line, so it may be null or belong to a window
    // that has already gone; nothing is drawn then.
    if (parent == nullptr || !IsWindow(parent))
        return;
    TSaverRun run(true, {}, std::move(painter));
    RECT box{};
    GetWindowRect(parent, &box);
    if (CreateSaverWindow(run, instance, box.right - box.left, box.bottom - box.top, parent) != nullptr)
        RunWindow(run);
}

} // namespace

// Reads a window handle written as a decimal number. The whole text must be the number: "123" is
// taken, while "123x", an empty text and a number too large for a pointer give null.
HWND WindowArgument(const std::string& text) {
    std::intptr_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return nullptr;
    return reinterpret_cast<HWND>(value);
}

int RunSaver(HINSTANCE instance, const std::vector<std::string>& arguments) {
    TRegistryStore store;
    const TWin32RegionalDateTime dates;
    const TSaverSettingsReading reading = ReadSaverSettings(store, dates, platform::DefaultLanguage());
    const TSaverCommand command = SelectSaverMode(arguments);
    const std::wstring site = ProductSite();
    // Each painter gets its own copy of the settings and texts, so drawing does not go back to the
    // store.
    const auto painter = [&](bool preview) {
        return TFramePainter(reading.Settings, dates.TimeSeparator(), SiteCornerText(site), preview);
    };

    switch (command.Mode) {
    case TSaverMode::FullScreen:
        // Bad stored values end a full-screen start with a message and no saver. In settings mode
        // the same check only warns, and the dialog still opens so that the values can be
        // replaced.
        if (!reading.Problems.empty()) {
            MessageBoxW(nullptr, platform::win32::Wide(BadValuesMessage(reading, store.Location(), false)).c_str(), ProgramName,
                        MB_OK | MB_ICONERROR);
            return 0;
        }
        RunFullScreen(instance, painter(false));
        break;
    // Without a handle in the command, the foreground window becomes the parent.
    case TSaverMode::Preview: {
        // The preview shows no texts of the settings: it draws whatever is stored.
        const HWND parent = command.Window.empty() ? GetForegroundWindow() : WindowArgument(command.Window);
        RunPreview(instance, parent, painter(true));
        break;
    }
    case TSaverMode::Settings: {
        if (!reading.Problems.empty())
            MessageBoxW(nullptr, platform::win32::Wide(BadValuesMessage(reading, store.Location(), true)).c_str(), ProgramName,
                        MB_OK | MB_ICONWARNING);
        // The dialog keeps a reference to store, which lives until this function returns; SetParam
        // comes back only after the dialog has closed.
        TFormSettings dialog(store, site);
        const TSaverSettings& s = reading.Settings;
        dialog.SetParam(s.Language, s.Star, s.User, s.Birth);
        break;
    }
    case TSaverMode::Password:
        platform::win32::ChangeScreenSaverPassword(WindowArgument(command.Window));
        break;
    case TSaverMode::None:
        break;
    }
    return 0;
}

} // namespace cv::saver
