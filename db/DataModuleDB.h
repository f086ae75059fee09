#pragma once
// The one object of the program that talks to the reference database Chronovital.dat: it opens
// the file read-only, turns (meridian, code) keys into texts in the current language and reads
// the meridian list. It keeps no texts: every lookup runs its statement anew, so that a change of
// the language setting shows in the very next call.
//
// The file is anybody's to replace, so it is opened as untrusted: read-only, with every statement
// refused that would write, with nothing in its schema allowed to call functions, and with the
// tables and columns the program reads checked before anything else. A database that fails there,
// or a statement that fails later, costs the user one message in the whole run: after it every
// text that would have come from the database is empty, and the program goes on.
//
// All calls come from the GUI thread and never overlap.

#include "db/MessageSink.h"
#include "model/ActivityModel.h"
#include "model/Language.h"

#include <QCoreApplication>

#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <memory>

namespace cv {

class TDataModuleDB {
    Q_DECLARE_TR_FUNCTIONS(cv::TDataModuleDB)

public:
    // The message shown in Russian when no file exists at databasePath (in English it names the
    // file); the program ends after it.
    static constexpr QStringView MissingFileMessage = u"Файл базы данных не найден!";

    // language is asked at every lookup; English reads the "_eng" columns, any other language the
    // plain ones. A file that is there but cannot be used (no database, a table or a column missing)
    // is told at the first use, when the language is known, not here.
    TDataModuleDB(const QString& databasePath, std::function<TLanguage()> language, TMessageSink& sink);
    ~TDataModuleDB();
    TDataModuleDB(const TDataModuleDB&) = delete;
    TDataModuleDB& operator=(const TDataModuleDB&) = delete;

    // True when no file existed at the path: the user has been told, and the caller ends the
    // program. The module then does no database work at all: lookups give empty texts and
    // ReadMeridians leaves the rows as they are, both without further messages.
    bool IsMissing() const;
    // The file opened, can be read safely and holds every table and column the program reads.
    bool IsUsable() const;
    // Another program holds the file locked: it has been told once as a file in use, not as a
    // damaged one, and Reopen may succeed later.
    bool IsLocked() const;
    // Tries a locked file again; true when it can now be used. A file found damaged this time is
    // told as any damaged file is.
    bool Reopen();

    // Tip of a meridian (0..11) at an activity percent, read from the row of the percent's band.
    QString GetHintText(int meridian, int percent);
    // Short text of a meridian for the view filter: -1 bad, 0 50/50, 1 good.
    QString GetShortText(int meridian, int viewTag);
    // Text of the lucky point of meridian with the dominant meridian dominate; percent is the
    // code of the row (the markers pass 2).
    QString GetPointText(int meridian, int dominate, int percent);
    // A lookup that finds no row gives an empty text quietly. A lookup that fails, or finds no
    // usable database, gives an empty text too (never a text left from an earlier call); the first
    // failure of the run is told through ReportError.

    // Tells the user that the database cannot be used: an error box in the language of the moment
    // that names the file, the cause and what to do. Once per run: later calls do nothing.
    void ReportError(const QString& cause);

    // Reads the meridian list: the k-th row in _id order fills into[k] (Title, Hint, Short, Color,
    // Descript; the "_eng" texts in English). Rows beyond the twelfth are ignored; when there are
    // fewer, the remaining meridians get empty texts and their own colours (the saver's tables).
    // Amplitude and Percent, which do not come from the database, are left alone. A failure is told
    // like a lookup's; the rows read before it keep their new texts, the others get empty texts and
    // their own colours.
    void ReadMeridians(std::array<TMeridian, MeridianCount>& into, TLanguage language);

    // The short-text code of a view filter: -1 -> 0, 0 -> 1, 1 -> 2. Any other filter has no short
    // text: it gives NoViewCode, and GetShortText returns an empty text without asking the database.
    static constexpr int NoViewCode = -1;
    static int ViewCode(int viewTag);

private:
    struct TState;
    std::unique_ptr<TState> State;
};

} // namespace cv
