#pragma once
// Files that live beside the program: Chronovital.dat, Chronovital.ini, the help and the
// translations. Looked up beside the executable first, then in the installed data folder;
// never in the working directory.

#include <QString>

namespace cv {

// The folder of the running executable.
QString ProgramFolder();
// The installed data folder (<prefix>/share/chronovital), found from the executable's folder by
// the relative path the build computed from the install folders; the one of the main program's
// or of the screen saver's folder that exists (the first when neither does).
QString InstalledDataFolder();
// "Chronovital" + suffix (".dat", ".ini", ...) beside the program when it exists there, else in
// the installed data folder when it exists there, else the path beside the program.
QString ProgramFile(const QString& suffix);
// The folder of the help pages: "help" beside the program, else in the installed data folder,
// else (missing, so that the user can be told where it was looked for) beside the program.
QString HelpFolder();
// The folder of translation files that ship with the program ("translations" beside it, else in
// the installed data folder, else the path beside it).
QString TranslationsFolder();
// The screen saver Chronovital.scr: beside the program, else in the folder an install put it in,
// else (missing) the path beside the program.
QString SaverProgram();
// A path as a --help text shows it: native separators, and " (missing)" when nothing is there.
QString PathForUser(const QString& path);

} // namespace cv
