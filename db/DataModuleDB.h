#pragma once
// The one object of the program that talks to the reference database Chronovital.dat: it opens
// the file read-only, turns (meridian, code) keys into texts in the current language and reads
// the meridian list. It keeps no texts: every lookup runs its statement anew, so that a change of
// the English setting shows in the very next call.
//
// All calls come from the GUI thread and never overlap.

#include "db/MessageSink.h"
#include "model/ActivityModel.h"

#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <memory>

namespace cv {

class TDataModuleDB {
public:
    // The message shown when no file exists at databasePath; the program ends after it.
    static constexpr QStringView MissingFileMessage = u"Файл базы данных не найден!";
    // Caption and first line of the error box of ReportError.
    static constexpr QStringView ErrorCaption = u"Внимание!";
    static constexpr QStringView ErrorLead = u"Ошибка:\r\n";

    // english is asked at every lookup; true reads the "_eng" columns. A file that is there but
    // cannot be opened, or is not a database, is reported through sink with the database's own
    // text; the module then stays usable and every lookup reports its own failure.
    TDataModuleDB(const QString& databasePath, std::function<bool()> english, TMessageSink& sink);
    ~TDataModuleDB();
    TDataModuleDB(const TDataModuleDB&) = delete;
    TDataModuleDB& operator=(const TDataModuleDB&) = delete;

    // True when no file existed at the path: the user has been told, and the caller ends the
    // program. The module then does no database work at all: lookups give empty texts and
    // ReadMeridians leaves the rows as they are, both without further messages.
    bool IsMissing() const;

    // Tip of a meridian (0..11) at an activity percent, read from the row of the percent's band.
    QString GetHintText(int meridian, int percent);
    // Short text of a meridian for the view filter: -1 bad, 0 50/50, 1 good.
    QString GetShortText(int meridian, int viewTag);
    // Text of the lucky point of meridian with the dominant meridian dominate; percent is the
    // code of the row (the markers pass 2).
    QString GetPointText(int meridian, int dominate, int percent);
    // A lookup that finds no row gives an empty text quietly. A lookup whose statement fails shows
    // the database's message and also gives an empty text, never a text left from an earlier call.

    // The error box for a failure while the meridian list is read.
    void ReportError(const QString& message);

    // Reads the meridian list: the k-th row in _id order fills into[k] (Title, Hint, Short, Color,
    // Descript; the "_eng" texts when english). Rows beyond the twelfth are ignored; when there are
    // fewer, the remaining meridians get empty texts and black. Amplitude and Percent, which do not
    // come from the database, are left alone. Throws std::runtime_error with the database's
    // message when the statement fails; rows read before the failure keep their new texts, the
    // others are left as they were.
    void ReadMeridians(std::array<TMeridian, MeridianCount>& into, bool english);

    // The tip band of an activity percent: up to 10 -> 0, up to 30 -> 1, up to 70 -> 2,
    // up to 90 -> 3, above 90 -> 4.
    static int PercentBand(int percent);
    // The short-text code of a view filter: -1 -> 0, 0 -> 1, 1 -> 2. Any other filter has no short
    // text: it gives NoViewCode, and GetShortText returns an empty text without asking the database.
    static constexpr int NoViewCode = -1;
    static int ViewCode(int viewTag);

private:
    struct TState;
    std::unique_ptr<TState> State;
};

} // namespace cv
