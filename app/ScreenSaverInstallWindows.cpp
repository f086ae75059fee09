// The "Screen saver" command on Windows: the steps live in the platform's Win32 part
// (platform/win32/ScreenSaverSetup.h); the XScreenSaver places and seams of the other systems
// have no use here and are only kept.

#include "app/ScreenSaverInstall.h"

#include "db/MessageSink.h"
#include "platform/win32/ScreenSaverSetup.h"
#include "settings/InterfaceLanguage.h"

#include <utility>

namespace cv {

TScreenSaverInstall::TScreenSaverInstall(QWidget* parent) : Parent(parent) {}

void TScreenSaverInstall::ActionScreensaverExecute(TMessageSink& /*messages*/) {
    // The message boxes are the system's own, owned by the main window.
    const HWND owner = Parent ? reinterpret_cast<HWND>(Parent->window()->winId()) : nullptr;
    const platform::win32::TScreenSaverSetupTexts texts{
        ProgramTitle().toStdWString(), tr("Screen saver is already installed!").toStdWString(),
        tr("Install screen saver?").toStdWString(), tr("Attention!").toStdWString(),
        tr("Error!\rStart the program as admin and all will be OK!").toStdWString()};
    platform::win32::InstallScreenSaver(texts, owner, platform::win32::DefaultScreenSaverSetupPlaces(),
                                        platform::win32::SystemShell());
}

} // namespace cv
