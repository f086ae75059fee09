#pragma once
// The saver's own window in the full-screen and preview modes: its class, its window procedure,
// and the redraw thread that keeps the picture at the present minute. Input in full screen runs
// the close check (the screen saver password where the system asks for one); a key ends the saver
// at once, the mouse at its third event; the preview ignores all input. The end of the session
// (logging off, shutting down) ends the saver too, without the password.

#include "saver/InputRule.h"
#include "model/MinuteWatch.h"

#include <atomic>
#include <functional>

#include <windows.h>

namespace cv::saver {

inline constexpr const wchar_t* SaverClassName = L"ChronovitalScreenSaverClass";
inline constexpr const wchar_t* SaverWindowTitle = L"ChronovitalSaver";

// The state of one run, shared by the window procedure (main thread) and the redraw thread.
class TSaverRun {
public:
    // closeCheck answers whether the saver may end; it is asked with the saver's window. Paint
    // draws one frame on the window's device context of the measured size.
    using TCloseCheck = std::function<bool(TSaverRun& run)>;
    using TPaint = std::function<void(HDC dc, int width, int height)>;

    TSaverRun(bool preview, TCloseCheck closeCheck, TPaint paint);
    TSaverRun(const TSaverRun&) = delete;
    TSaverRun& operator=(const TSaverRun&) = delete;

    const bool Preview;
    TInputRule Input;
    TPaint Paint;
    // Set by the main thread when the close check allowed the end; read by the redraw thread.
    std::atomic<bool> QuitRequested{false};
    // Set when the message loop has ended some other way (the preview's parent went away).
    std::atomic<bool> LoopEnded{false};
    HWND SaverWindow = nullptr;
    // Measured once by the redraw thread before it has the first frame drawn.
    std::atomic<int> ScreenWidth{0};
    std::atomic<int> ScreenHeight{0};
};

LRESULT CALLBACK SaverWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Registers the class (once per process) and creates the window: a topmost pop-up of the given
// size without a parent, or a disabled child of parent with the given size. The run is tied to
// the window and must outlive it.
HWND CreateSaverWindow(TSaverRun& run, HINSTANCE instance, int width, int height, HWND parent);

// The redraw thread's work: measure, show and have the window painted, then once a second redraw
// it when the minute has changed, until the close check allowed the end (then the window is told
// WM_DESTROY) or the message loop has ended.
void RedrawLoop(TSaverRun& run);

// GetMessageW, TranslateMessage, DispatchMessageW until WM_QUIT.
void RunMessageLoop();

} // namespace cv::saver
