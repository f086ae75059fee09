#pragma once
// The "Start at login" command: a check mark that shows whether the desktop starts the program
// when the user logs in, read from the system each time the menu opens (the user may change it
// in the desktop's own settings), and that adds or removes the program's entry there.

#include "platform/StartAtLogin.h"

#include <QCoreApplication>

#include <functional>
#include <string>

class QAction;

namespace cv {

class TMessageSink;

// The desktop starts the program with this argument: it then goes where minimizing would put it.
inline constexpr const char* StartedAtLoginArgument = "--autostart";

class TLoginStart {
    Q_DECLARE_TR_FUNCTIONS(cv::TLoginStart)

public:
    using TRead = std::function<bool()>;
    // Returns an empty text on success, else what went wrong.
    using TWrite = std::function<std::string(bool enabled)>;

    // Starts this program, the running executable, through the platform's login start.
    TLoginStart();

    // A seam for tests: where the state is read from and written to.
    void SetSystem(TRead read, TWrite write);

    // The running program as the desktop starts it at login.
    static platform::TLoginItem ProgramLoginItem();

    // The command's check mark from the system.
    void Refresh(QAction& action) const;
    // The user has just toggled the command's check mark: the system follows it, and the mark then
    // shows what the system says, also after a failure, which is told to the user.
    void ActionStartAtLoginExecute(QAction& action, TMessageSink& messages);

private:
    TRead Read;
    TWrite Write;
};

} // namespace cv
