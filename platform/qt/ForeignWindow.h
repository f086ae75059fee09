#pragma once
// A window of another program that this program draws into, as a screen saver hack draws into
// the window XScreenSaver gives it (or into the root window, or a settings pane's preview). The
// picture is handed over whole and shown again by the window itself whenever the window is
// uncovered; the owner hears when the window changes its size and when it goes away.
// Where the windowing system has no such windows (Windows, Wayland, no X display), Open fails.

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace cv::platform {

using TNativeWindowId = std::uint64_t;

class TForeignWindow : public QObject {
    Q_OBJECT
public:
    ~TForeignWindow() override;
    TForeignWindow(const TForeignWindow&) = delete;
    TForeignWindow& operator=(const TForeignWindow&) = delete;

    // The window with that id on the program's display; the display's root window when id is
    // empty. Null, with the reason in error, when there is no such window.
    static std::unique_ptr<TForeignWindow> Open(std::optional<TNativeWindowId> id, QString* error);
    // The window the user works in now (the window manager's active window, else the one with the
    // keyboard focus); empty when there is none or no display.
    static std::optional<TNativeWindowId> ActiveWindow();

    TNativeWindowId Id() const;
    QSize Size() const;
    // Shows the picture with its top-left corner at the window's, and keeps it for uncovering.
    void Show(const QImage& picture);

signals:
    void Resized(QSize size);
    // The window was destroyed, or the connection to the display was lost.
    void Gone();

private:
    struct TState;
    explicit TForeignWindow(std::unique_ptr<TState> state);
    void ReadEvents();
    void PutPicture();

    std::unique_ptr<TState> State;
};

} // namespace cv::platform
