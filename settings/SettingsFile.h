#pragma once
// The settings file: its keys, their defaults and encodings, and where the file lives.

#include "model/DateTime.h"
#include "model/Language.h"
#include "settings/IniFile.h"
#include "settings/SettingsValues.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringView>
#include <optional>

namespace cv {

// What the defaults of a missing key depend on.
struct TSettingsDefaults {
    QRect Screen;      // the primary screen, for the centred main window
    QSize MainWindow;  // the main window's frame size
    TLanguage Language =
        TLanguage::English; // Russian when the system language is Russian, Belarusian or Ukrainian
};

// A missing key, or one whose text cannot be converted, takes its default: TSettingsValues' own,
// or what `defaults` says of the few that depend on the system. The date formats are those of
// `locale` (the system's by default).
TSettingsValues ReadSettings(const TIniFile& ini, const TSettingsDefaults& defaults,
                             const QLocale& locale = QLocale::system());
// Writes every key; "Tips" a second time after "Times" like the reader reads it.
void WriteSettings(TIniFile& ini, const TSettingsValues& values);

// The user name a first start stores, in the language of that start.
QString DefaultNames(TLanguage language);

// The birth date as the file holds it, whatever the locale: "dd.MM.yyyy HH:mm:ss".
QString FormatBirth(TDateTime birth);
// Reads that form first, then the locale's own short date and long time formats (a two-digit
// year is taken in 1941..2040; the date also alone), then the forms other locales write when they
// read as one moment only (ParseCommonDateTime): a file written under another locale keeps its
// birth date.
std::optional<TDateTime> ParseBirth(QStringView text, const QLocale& locale = QLocale::system());

// What a load of the settings file found.
struct TSettingsLoad {
    TIniFile Ini;
    // The file could not be read whole (Ini.ReadResult() says why), so a copy of it was needed
    // before anything writes over it: CopyKept when the copy was made, else CopyError says why not.
    bool CopyNeeded = false;
    bool CopyKept = false;
    QString CopyError;
};

// Where the settings file lives, and reading and writing it so that nothing it held is lost.
//
// The file beside the program is used only when one already exists there and this user can
// replace it: a portable copy, which an empty Chronovital.ini beside the program makes. Otherwise
// the file lives in the user's configuration folder, so that an installed program never shares
// one user's settings with another, whoever ran it first.
class TSettingsFile {
    Q_DECLARE_TR_FUNCTIONS(cv::TSettingsFile)

public:
    // Chronovital.ini beside the executable, else in the application's configuration folder.
    TSettingsFile();
    // The same rule between two given paths; decided once, here, for the whole run.
    TSettingsFile(const QString& besideProgram, const QString& inConfigFolder);

    // The file that is read and written.
    const QString& Path() const { return PathValue; }
    // Where a file that could not be read whole is kept before it is written over.
    QString CopyPath() const;

    // Reads Path(). A file that could not be read whole (lines that are no text, a file too big to
    // be a settings file, one the system would not read) is first copied to CopyPath(), replacing
    // an older copy there.
    TSettingsLoad Load() const;
    // Writes load.Ini whole to Path(), creating the folder when needed; never writes over a file
    // that could not be read whole and of which no copy was kept, nor over (or through a link to)
    // a folder, FIFO or device. On failure: false, and *error names the path and the cause.
    bool Save(TSettingsLoad& load, QString* error = nullptr) const;

    // The one message about a file that could not be read whole, and about a birth date that could
    // not be read (values.BirthUnread), in the program's language: empty when the load found
    // nothing to say.
    QString LoadMessage(const TSettingsLoad& load, const TSettingsValues& values) const;

private:
    QString PathValue;
};

} // namespace cv
