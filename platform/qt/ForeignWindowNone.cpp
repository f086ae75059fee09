// Where the windowing system offers no windows of other programs to draw into.

#include "platform/qt/ForeignWindow.h"

namespace cv::platform {

// Needs a definition even though it holds nothing: the destructor below deletes it through a
// unique_ptr, which requires a complete type.
struct TForeignWindow::TState {};

TForeignWindow::TForeignWindow(std::unique_ptr<TState> state) : State(std::move(state)) {}
TForeignWindow::~TForeignWindow() = default;

// Fails whatever the id, so callers get no object here and the members further down only satisfy
// the linker.
std::unique_ptr<TForeignWindow> TForeignWindow::Open(std::optional<TNativeWindowId>, QString* error) {
    // error may be null when the caller does not want the reason.
    if (error)
        *error = QStringLiteral("drawing into another program's window needs an X11 display");
    return nullptr;
}

std::optional<TNativeWindowId> TForeignWindow::ActiveWindow() {
    return std::nullopt;
}
TNativeWindowId TForeignWindow::Id() const {
    return 0;
}
QSize TForeignWindow::Size() const {
    return {};
}
void TForeignWindow::Show(const QImage&) {}
void TForeignWindow::ReadEvents() {}
void TForeignWindow::PutPicture() {}

} // namespace cv::platform
