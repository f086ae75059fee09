#pragma once
// The "Screen saver" command: hands the screen saver Chronovital.scr, which lies beside the
// program (or where an install put it), to the system's screen savers. On X11 desktops that is
// XScreenSaver: the saver is added to the user's ~/.xscreensaver and chosen there, and
// XScreenSaver's settings open with it.

#include "platform/qt/XScreenSaver.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

namespace cv {

class TMessageSink;

class TScreenSaverInstall {
    Q_DECLARE_TR_FUNCTIONS(cv::TScreenSaverInstall)

public:
    // A yes/no question; true for "Yes".
    using TQuestion = std::function<bool(const QString& caption, const QString& text)>;
    using TStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

    // parent only centres the question box; it may be null or go away first.
    explicit TScreenSaverInstall(QWidget* parent = nullptr);

    // Seams for tests, each with the default the program runs with: where XScreenSaver and the
    // user's settings are (looked up when the command runs), where the saver is (beside the
    // program, else where the install put it), how the question is asked (a message box) and how the settings application is
    // started (without waiting for it).
    void SetPlaces(platform::TXScreenSaverPlaces places) { Places = std::move(places); }
    void SetSaverPath(const QString& path) { SaverPathValue = path; }
    void SetQuestion(TQuestion ask) { Ask = std::move(ask); }
    void SetStarter(TStarter start) { Start = std::move(start); }

    QString SaverPath() const { return SaverPathValue; }

    void ActionScreensaverExecute(TMessageSink& messages);

private:
    QPointer<QWidget> Parent;
    std::optional<platform::TXScreenSaverPlaces> Places;
    QString SaverPathValue;
    TQuestion Ask;
    TStarter Start;
};

} // namespace cv
