#include "saver/InputRule.h"

#include <utility>

namespace cv::saver {

TInputRule::TInputRule(bool preview, std::function<bool()> closeCheck)
    : Preview(preview), CloseCheck(std::move(closeCheck)) {}

bool TInputRule::KeyDown() {
    if (Preview)
        return false;
    return RunCloseCheck();
}

bool TInputRule::MouseEvent() {
    if (Preview)
        return false;
    if (--Countdown > 0)
        return false;
    return RunCloseCheck();
}

bool TInputRule::RunCloseCheck() {
    Quit = !CloseCheck || CloseCheck();
    return Quit;
}

} // namespace cv::saver
