/*
 * Reads and changes the desktop's login entry through two replaceable functions. A toggle is
 * written first, an error text is shown if there is one, and the mark is then read back, so it
 * ends on the system's answer either way.
 */
#include "app/LoginStart.h"

#include "db/MessageSink.h"

#include <QAction>
#include <QCoreApplication>

namespace cv {

// Both functions build the login item at each call, so the executable's path is not asked for
// during construction.
TLoginStart::TLoginStart()
    : Read([] { return platform::IsStartAtLogin(ProgramLoginItem()); }),
      Write([](bool enabled) { return platform::SetStartAtLogin(ProgramLoginItem(), enabled); }) {}

void TLoginStart::SetSystem(TRead read, TWrite write) {
    Read = std::move(read);
    Write = std::move(write);
}

platform::TLoginItem TLoginStart::ProgramLoginItem() {
    platform::TLoginItem item;
    item.Id = LUMIVARA_APP_ID;
    item.Name = "Chronovital";
    // Passing UTF-16 lets the path convert non-ASCII letters to the platform's own encoding.
    item.Program = std::filesystem::path(QCoreApplication::applicationFilePath().toStdU16String());
    item.Argument = StartedAtLoginArgument;
    return item;
}

void TLoginStart::Refresh(QAction& action) const { action.setChecked(Read()); }

void TLoginStart::ActionStartAtLoginExecute(QAction& action, TMessageSink& messages) {
    const std::string error = Write(action.isChecked());
    if (!error.empty())
        messages.ShowMessage(tr("Error!\r\nStart at login could not be changed:\r\n") +
                             QString::fromStdString(error));
    Refresh(action);
}

} // namespace cv
