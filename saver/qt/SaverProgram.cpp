#include "saver/qt/SaverProgram.h"

#include "platform/GraphicalDesktop.h"
#include "platform/SystemLocale.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/ForeignWindow.h"
#include "platform/qt/MinuteClock.h"
#include "platform/qt/ProgramFiles.h"
#include "platform/qt/TerminationSignal.h"
#include "saver/InputRule.h"
#include "saver/SaverCommandLine.h"
#include "saver/qt/ForeignSaver.h"
#include "saver/qt/FormSettings.h"
#include "saver/qt/HackTarget.h"
#include "saver/qt/KeyFileStore.h"
#include "saver/qt/ProductSite.h"
#include "saver/qt/QtRegionalDateTime.h"
#include "saver/qt/SaverPicture.h"
#include "saver/qt/SaverWindow.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QScreen>
#include <QTextStream>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cv::saver {

namespace {

constexpr const char* ProgramName = "Chronovital.scr";

void Complain(const std::string& text) {
    std::cerr << ProgramName << ": " << text << '\n';
}

void EndOnTermination(platform::TTerminationSignal& termination) {
    QObject::connect(&termination, &platform::TTerminationSignal::TerminationRequested, qApp,
                     &QCoreApplication::quit);
}

// Draws into a window of another program until the program is ended or the window goes away.
int RunInForeignWindow(std::optional<platform::TNativeWindowId> id, const TSaverPicture& picture,
                       bool preview) {
    QString error;
    const std::unique_ptr<platform::TForeignWindow> window = platform::TForeignWindow::Open(id, &error);
    if (!window) {
        Complain(error.toStdString());
        return 1;
    }
    TForeignSaver saver(*window, picture, preview);
    platform::TMinuteClock minutes;
    QObject::connect(&minutes, &platform::TMinuteClock::MinuteChanged, &saver, &TForeignSaver::Redraw);
    QObject::connect(window.get(), &platform::TForeignWindow::Gone, qApp, &QCoreApplication::quit);
    platform::TTerminationSignal termination;
    EndOnTermination(termination);
    minutes.Start();
    return QApplication::exec();
}

// A window of our own on every screen, until the user's input ends the saver.
int RunFullScreen(const TSaverPicture& picture) {
    TInputRule input(false);
    std::vector<std::unique_ptr<TSaverWindow>> windows;
    for (QScreen* screen : QGuiApplication::screens()) {
        auto window = std::make_unique<TSaverWindow>(picture, input);
        // The keys come to the saver wherever the keyboard focus was.
        window->SetTakesKeyboard(windows.empty());
        window->setGeometry(screen->geometry());
        QObject::connect(window.get(), &TSaverWindow::QuitRequested, qApp, &QCoreApplication::quit);
        window->showFullScreen();
        windows.push_back(std::move(window));
    }
    if (windows.empty())
        return 0;
    platform::TMinuteClock minutes;
    QObject::connect(&minutes, &platform::TMinuteClock::MinuteChanged, qApp, [&windows] {
        for (const auto& window : windows)
            window->update();
    });
    platform::TTerminationSignal termination;
    EndOnTermination(termination);
    minutes.Start();
    return QApplication::exec();
}

// The modes and where the saver's files are; no window system is needed for it.
int PrintUsage(int& argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Lumivara"));
    QCoreApplication::setApplicationName(QStringLiteral("Chronovital"));
    QTextStream out(stdout);
    out << "Usage: Chronovital.scr [/s | /c | /a | /p ID] | [-root | -window-id ID]\n"
        << "The organ clock's screen saver: the meridians' good zones on a 24-hour dial.\n\n"
        << "  /s, no argument  full screen on every screen\n"
        << "  /c               settings\n"
        << "  /p ID            preview in the X window ID\n"
        << "  /a               nothing (the screen locker owns the password)\n"
        << "  -root            XScreenSaver's window ($XSCREENSAVER_WINDOW), else the root window\n"
        << "  -window-id ID    draw into the X window ID\n"
        << "  --help           show this text\n\n"
        << "Files:\n"
        << "  settings    " << PathForUser(TKeyFileStore::DefaultPath()) << '\n'
        << "  help pages  " << PathForUser(HelpFolder()) << '\n';
    return 0;
}

} // namespace

int RunSaver(int& argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Only as the one argument, so that no letter of the screen saver protocol changes meaning.
    if (arguments.size() == 1 && arguments.front() == "--help")
        return PrintUsage(argc, argv);
    std::optional<std::string> environmentWindow;
    if (const char* window = std::getenv("XSCREENSAVER_WINDOW"); window != nullptr && *window != '\0')
        environmentWindow = window;
    const THackOptions hack = FindHackTarget(arguments, environmentWindow);
    if (!hack.Error.empty()) {
        Complain(hack.Error);
        return 2;
    }
    const TSaverCommand command = hack.Target ? TSaverCommand{} : SelectSaverMode(arguments);
    // The screen locker owns passwords here, so "A" has nothing to do; neither has an unknown letter.
    if (!hack.Target && (command.Mode == TSaverMode::None || command.Mode == TSaverMode::Password))
        return 0;
    std::optional<platform::TNativeWindowId> previewParent;
    if (command.Mode == TSaverMode::Preview && !command.Window.empty()) {
        previewParent = ParseWindowId(command.Window);
        if (!previewParent) {
            Complain("/p needs a window id (decimal, or hexadecimal after 0x), not \"" + command.Window +
                     "\"");
            return 2;
        }
    }

    if (!platform::HasGraphicalDesktop(argc, argv)) {
        std::cerr << platform::NoGraphicalDesktopMessage(ProgramName) << '\n';
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Lumivara"));
    QApplication::setApplicationName(QStringLiteral("Chronovital"));
    QFont font(platform::EnsureTahoma());
    font.setPixelSize(13);
    QApplication::setFont(font);

    TKeyFileStore store(TKeyFileStore::DefaultPath());
    const TQtRegionalDateTime dates;
    const TSaverSettingsReading reading = ReadSaverSettings(store, dates, platform::DefaultLanguage());
    const QUrl site = ProductSite();
    const TSaverPicture picture(reading.Settings, dates.TimeSeparator(), SiteCornerText(site));
    const bool embedded = hack.Target || command.Mode == TSaverMode::Preview;

    // A bad stored value takes its default. Drawing into another program's window, the saver
    // must draw whatever it finds (an empty window would leave the screen unguarded), so it only
    // says so; in its own modes it tells the user as a message.
    if (!reading.Problems.empty() && embedded)
        Complain(BadValuesText(reading.Problems, store.Location(), reading.Settings.Language));

    if (hack.Target)
        return RunInForeignWindow(hack.Target->Window, picture, false);

    switch (command.Mode) {
    case TSaverMode::Preview:
        // Without a window the preview goes into the window the user works in.
        if (!previewParent)
            previewParent = platform::TForeignWindow::ActiveWindow();
        if (!previewParent) {
            Complain("/p: there is no window to show the preview in");
            return 1;
        }
        return RunInForeignWindow(previewParent, picture, true);
    case TSaverMode::FullScreen:
        if (!reading.Problems.empty()) {
            QMessageBox::critical(nullptr, QString::fromLatin1(ProgramName),
                                  QString::fromStdString(BadValuesMessage(reading, store.Location(), false)));
            return 0;
        }
        return RunFullScreen(picture);
    case TSaverMode::Settings: {
        if (!reading.Problems.empty())
            QMessageBox::warning(nullptr, QString::fromLatin1(ProgramName),
                                 QString::fromStdString(BadValuesMessage(reading, store.Location(), true)));
        TFormSettings dialog(store, site);
        const TSaverSettings& s = reading.Settings;
        dialog.SetParam(s.Language, s.Star, s.User, s.Birth);
        return 0;
    }
    case TSaverMode::None:
    case TSaverMode::Password:
        break;
    }
    return 0;
}

} // namespace cv::saver
