/*
 * Answers a help request from the raw arguments alone, then prints the options and file paths
 * under a short-lived console application, with no window made.
 */
#include "app/ProgramUsage.h"

#include "app/LoginStart.h"
#include "platform/qt/ProgramFiles.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstring>

namespace cv {

bool AskedForUsage(int argc, char** argv) {
    // Starts at 1 to pass over the program's own name; "Chronovital x -h" matches at k = 2,
    // "--help=x" never.
    for (int k = 1; k < argc; ++k)
        if (std::strcmp(argv[k], "--help") == 0 || std::strcmp(argv[k], "-h") == 0)
            return true;
    return false;
}

// Call before any other application object exists: Qt allows one at a time, and it keeps a
// reference to argc.
int PrintUsage(int& argc, char** argv) {
    // No window system is needed to tell where the files are.
    const QCoreApplication application(argc, argv);
    // Buffered; the text is flushed at the latest when out is destroyed on return.
    QTextStream out(stdout);
    out << "Usage: Chronovital [" << StartedAtLoginArgument << "]\n"
        << "Shows the activity of the twelve meridians of the organ clock.\n\n"
        << "  " << StartedAtLoginArgument
        << "  started by the desktop at login: hidden in the tray when \"Minimize to tray\" is on,\n"
        << "               else minimized\n"
        << "  --help       show this text\n\n"
        << "Files (looked for beside the program, then in the installed data folder):\n"
        << "  database      " << PathForUser(ProgramFile(QStringLiteral(".dat"))) << '\n'
        << "  help pages    " << PathForUser(HelpFolder()) << '\n'
        << "  screen saver  " << PathForUser(SaverProgram()) << '\n';
    return 0;
}

} // namespace cv
