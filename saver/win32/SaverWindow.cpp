#include "saver/win32/SaverWindow.h"

#include "platform/Clock.h"

#include <thread>
#include <utility>

namespace cv::saver {

TSaverRun::TSaverRun(bool preview, TCloseCheck closeCheck, TPaint paint)
    : Preview(preview),
      Input(preview, [this, check = std::move(closeCheck)] { return !check || check(*this); }),
      Paint(std::move(paint)) {}

namespace {

TSaverRun* RunOf(HWND window) {
    return reinterpret_cast<TSaverRun*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void PaintWindow(HWND window, TSaverRun* run) {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(window, &paint);
    // The first frame waits for the redraw thread's measure.
    if (run != nullptr && run->Paint && run->ScreenWidth > 0 && run->ScreenHeight > 0)
        run->Paint(dc, run->ScreenWidth, run->ScreenHeight);
    EndPaint(window, &paint);
}

} // namespace

LRESULT CALLBACK SaverWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TSaverRun* run = RunOf(window);
    switch (message) {
    case WM_NCCREATE:
        // The default procedure keeps the window's title, which nothing else could set (a title
        // set later goes through this procedure too); it answers TRUE, and creation goes on.
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_NCHITTEST:
        // The whole window is client area: answered 0 (nowhere), the pointer would bring it no
        // mouse messages at all, and the mouse could never end the saver.
        return HTCLIENT;
    case WM_PAINT:
        PaintWindow(window, run);
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        break;
    // QuitRequested is only ever set: a mouse event short of its count after a key must not
    // take the key's end back before the redraw thread has seen it.
    case WM_KEYDOWN:
        if (run != nullptr && run->Input.KeyDown())
            run->QuitRequested = true;
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        if (run != nullptr && !run->Preview && run->Input.MouseEvent())
            run->QuitRequested = true;
        break;
    case WM_QUERYENDSESSION:
        // Logging off or shutting down is never held up by the saver, nor by its password: the
        // saver says yes and ends with the session.
        if (run != nullptr)
            run->QuitRequested = true;
        return TRUE;
    default:
        break;
    }
    // Nothing reaches the default procedure: system keys, closing and system commands do nothing.
    return 0;
}

HWND CreateSaverWindow(TSaverRun& run, HINSTANCE instance, int width, int height, HWND parent) {
    WNDCLASSW windowClass{};
    if (!GetClassInfoW(instance, SaverClassName, &windowClass)) {
        windowClass.style = CS_PARENTDC;
        windowClass.lpfnWndProc = SaverWindowProcedure;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = SaverClassName;
        RegisterClassW(&windowClass);
    }
    const bool preview = parent != nullptr;
    const DWORD style = preview ? WS_CHILD | WS_VISIBLE | WS_DISABLED : WS_POPUP | WS_VISIBLE;
    const HWND window = CreateWindowExW(0, SaverClassName, SaverWindowTitle, style, 0, 0, width, height, parent,
                                        nullptr, instance, nullptr);
    if (window == nullptr)
        return nullptr;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&run));
    run.SaverWindow = window;
    if (!preview)
        SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW);
    return window;
}

void RedrawLoop(TSaverRun& run) {
    const HWND window = run.SaverWindow;
    RECT box{};
    GetWindowRect(window, &box);
    run.ScreenWidth = box.right - box.left;
    run.ScreenHeight = box.bottom - box.top;
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    InvalidateRect(window, nullptr, FALSE);

    TMinuteWatch minute;
    TDateTime now = platform::LocalNow();
    minute.Seen(now);
    for (;;) {
        // A wake-up at the start of every second: the minute's new picture is at most a second late.
        std::this_thread::sleep_for(TMinuteWatch::UntilNextSecond(now));
        if (run.QuitRequested || run.LoopEnded)
            break;
        now = platform::LocalNow();
        if (minute.IsNew(now)) {
            InvalidateRect(window, nullptr, FALSE);
            minute.Seen(now);
        }
    }
    if (run.QuitRequested)
        PostMessageW(window, WM_DESTROY, 0, 0);
}

void RunMessageLoop() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace cv::saver
