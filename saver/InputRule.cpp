#include "saver/InputRule.h"

#include <utility>

namespace cv::saver {

TInputRule::TInputRule(bool preview, std::function<bool()> closeCheck)
    : Preview(preview), CloseCheck(std::move(closeCheck)) {}

bool TInputRule::KeyDown() {
    if (Preview)
        return false;
    return Quit || RunCloseCheck();
}

bool TInputRule::MouseEvent() {
    if (Preview)
        return false;
    // Once the saver may end, input that comes before the end (a mouse still short of its count)
    // never takes that back, nor asks for the password again.
    if (Quit)
        return true;
    if (--Countdown > 0)
        return false;
    return RunCloseCheck();
}

bool TInputRule::RunCloseCheck() {
    Quit = !CloseCheck || CloseCheck();
    return Quit;
}

} // namespace cv::saver
