// Chronovital: sets up the application, makes the program's objects (app/Program.h) and runs the
// event loop until the main window closes.

#include "app/FormChronovital.h"
#include "app/LoginStart.h"
#include "app/MessageBoxSink.h"
#include "app/Program.h"
#include "app/ProgramUsage.h"
#include "platform/GraphicalDesktop.h"
#include "platform/qt/FirstFrame.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/ProgramFiles.h"
#include "platform/qt/SessionBus.h"
#include "settings/InterfaceLanguage.h"
#include "platform/qt/SingleInstance.h"
#include "view/ImageList.h"

#include <QApplication>
#include <QFont>

#include <future>
#include <iostream>

int main(int argc, char* argv[]) {
    if (cv::AskedForUsage(argc, argv))
        return cv::PrintUsage(argc, argv);
    if (!cv::platform::HasGraphicalDesktop(argc, argv)) {
        std::cerr << cv::platform::NoGraphicalDesktopMessage("Chronovital") << '\n';
        return 1;
    }
    // The system's fonts, which the first picture needs, are made ready while the window system is
    // set up, Tahoma included.
    const std::future<void> fonts = std::async(std::launch::async, cv::platform::PrepareSystemFonts);
    QApplication application(argc, argv);
    // Where the settings go when the program's folder cannot be written.
    QApplication::setOrganizationName(QStringLiteral("Lumivara"));
    QApplication::setApplicationName(QStringLiteral("Chronovital"));
    // One running copy per user: a later start shows the running copy's window and ends; one the
    // desktop starts at login only ends.
    const bool atLogin = QApplication::arguments().contains(QLatin1String(cv::StartedAtLoginArgument));
    cv::platform::TSingleInstance instance(QStringLiteral("Chronovital"));
    if (!instance.Claim(!atLogin))
        return 0;
    // The session bus, which the window's menu bar, tray and accessibility need, is connected
    // while the window is built.
    const std::future<void> bus = std::async(std::launch::async, cv::platform::ConnectSessionBus);

    fonts.wait();
    QFont font(cv::platform::EnsureTahoma());
    font.setPixelSize(13);
    QApplication::setFont(font);
    // The program's icon on every window it opens, dialogs included; read once, here.
    const cv::TImageList images;
    QApplication::setWindowIcon(images.ProgramIcon());

    // Plain messages carry the title the main window shows, in the current language.
    cv::TMessageBoxSink messages(nullptr, [] { return cv::ProgramTitle(); });
    cv::TProgram program(cv::ProgramFile(QStringLiteral(".dat")), messages, cv::platform::LocalNow, images);
    // A missing database has been told to the user: the program ends.
    if (!program.HasWindows())
        return 1;
    cv::TFormChronovital& formChronovital = program.Main();
    messages.SetParent(&formChronovital);
    QObject::connect(&instance, &cv::platform::TSingleInstance::ShowRequested, &formChronovital,
                     [&formChronovital] { formChronovital.Commands().ActionShow->trigger(); });
    if (atLogin)
        formChronovital.ShowAtLogin();
    else
        formChronovital.ShowAtStart();
    // What the first picture does not need waits until it is out.
    cv::platform::AfterFirstFrame(formChronovital.windowHandle(), [&program] { program.FinishStart(); });
    // Closed during its first show (a termination request while a message of the start was up):
    // the quit it asked for came before the event loop, which would otherwise wait for ever.
    if (formChronovital.IsClosed())
        return 0;
    program.Minutes.Start();
    return QApplication::exec();
}
