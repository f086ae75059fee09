#pragma once
// When the user's input ends the full-screen saver. A key ends it at once; the mouse only at its
// third event (a move or a button press), since a window that appears under the pointer gets a
// move or two without anybody touching the mouse. Keys the system reports as system keys (Alt
// combinations, F10), button releases and the wheel never end it; the front ends leave those out.
// The preview ignores all input. Before the saver may end, the close check runs: the screen
// saver password where the system asks for one.

#include <functional>

namespace cv::saver {

class TInputRule {
public:
    static constexpr int MouseEventsToEnd = 3;

    // closeCheck answers whether the saver may end now; without one it always may.
    explicit TInputRule(bool preview, std::function<bool()> closeCheck = {});

    // Each returns whether the saver should end now; once it should, it stays so.
    bool KeyDown();
    bool MouseEvent();

    int MouseCountdown() const { return Countdown; }
    bool QuitRequested() const { return Quit; }
    // After a password dialog the mouse needs three events again.
    void RestartMouseCountdown() { Countdown = MouseEventsToEnd; }

private:
    bool RunCloseCheck();

    bool Preview;
    std::function<bool()> CloseCheck;
    int Countdown = MouseEventsToEnd;
    bool Quit = false;
};

} // namespace cv::saver
