/*
 * Turns the settings file into a set of values and back, and decides where that file lies and
 * whether it may be written over. Load parses the file and, when its content did not come in
 * whole, puts a copy beside it at once; ReadSettings fills the values from the parsed ini, and
 * LoadMessage words what went wrong for the user. On the way out WriteSettings puts the values
 * into an ini and Save writes it. The TSettingsLoad from Load should be kept until Save: it holds
 * the lines the program does not know and the outcome of the copy.
 */
#include "settings/SettingsFile.h"

#include "settings/InterfaceLanguage.h"

#include "model/StoredDateTime.h"
#include "platform/FileAccess.h"
#include "platform/qt/ProgramFiles.h"
#include "platform/qt/QtDateTime.h"
#include "settings/AlertSettings.h"
#include "platform/qt/SaveFile.h"
#include "settings/ColorNames.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTime>

#include <algorithm>
#include <climits>
#include <filesystem>

namespace cv {

namespace {

using platform::HasTwoDigitYear;
using platform::WithFourDigitYear;
using platform::WithoutTimeZone;

const QString MainSection = QStringLiteral("Chronovital");
const QString CardioidsSection = QStringLiteral("Cardioids");

// Keeps the order given, as callers list the format to be tried first at the front. Empty formats
// are dropped, and equal ones are tried only once.
QStringList Unique(std::initializer_list<QString> formats) {
    QStringList list;
    for (const QString& format : formats)
        if (!format.isEmpty() && !list.contains(format))
            list << format;
    return list;
}

std::optional<TDateTime> Compose(QDate date, QTime time, bool twoDigitYear) {
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    int year = date.year();
    // Two digits name a year in 1941..2040, whatever century Qt put them in.
    if (twoDigitYear) {
        // The % operator keeps the sign of a negative year, hence the second step: -5 gives 95.
        // Then 1899 becomes 99 and so 1999, 1940 becomes 2040, and 1941 stays 1941.
        const int yy = ((year % 100) + 100) % 100;
        year = yy <= 40 ? 2000 + yy : 1900 + yy;
    }
    return TryEncodeDateTime(DateTimeParts{year, date.month(), date.day(), time.hour(), time.minute(),
                                           time.second(), time.msec()});
}

// A word that names the half of the day belongs to the time: dropped, "7:08:00 PM" would read as
// the morning.
bool IsDayHalf(QStringView word, const QLocale& locale) {
    for (const QString& half : {locale.amText(), locale.pmText(), QStringLiteral("AM"), QStringLiteral("PM")})
        if (!half.isEmpty() && word.compare(half, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Qt writes a time-zone name for the long time format's "t" but cannot read one, so the time is
// also tried without a zone word at either end or in brackets ("13:05:07 CET", "UTC 13:05:07").
QStringList TimeTexts(const QString& text, const QLocale& locale) {
    // The unchanged text stays first, because ParseWith takes the first text that reads as a time.
    // "13:05:07 CET" adds "13:05:07" and "CET"; the useless piece does no harm, as it matches no
    // time format.
    QStringList texts{text};
    const qsizetype last = text.lastIndexOf(QLatin1Char(' '));
    if (last > 0 && !IsDayHalf(QStringView(text).mid(last + 1), locale))
        texts << text.left(last).trimmed();
    const qsizetype first = text.indexOf(QLatin1Char(' '));
    if (first > 0 && !IsDayHalf(QStringView(text).left(first), locale))
        texts << text.mid(first + 1).trimmed();
    const qsizetype open = text.indexOf(QLatin1Char('('));
    // Without an opening bracket the search starts from -1, which Qt takes as the last character;
    // the test of open below discards whatever it finds. The bracket rule serves zone names of
    // several words: "13:05:07 (Central European Time)" becomes "13:05:07", which dropping one
    // word at either end would not give.
    const qsizetype close = text.indexOf(QLatin1Char(')'), open);
    if (open >= 0 && close > open)
        texts << (text.left(open) + text.mid(close + 1)).simplified();
    return texts;
}

// Date alone, or date, blank, time; the date format itself may contain blanks ("d MMM yyyy"),
// so every blank is tried as the divider.
std::optional<TDateTime> ParseWith(QStringView text, const QLocale& locale, const QString& dateFormat,
                                   const QStringList& timeFormats) {
    // Asked of the format and not of the text: only a format with a two-digit year makes Compose
    // choose the century anew, so a year written in full stays as it is.
    const bool twoDigitYear = HasTwoDigitYear(dateFormat);
    const QString whole = text.toString();
    if (const QDate date = locale.toDate(whole, dateFormat); date.isValid())
        return Compose(date, QTime(0, 0), twoDigitYear);
    // With "d MMM yyyy", the text "5 Mar 1980 13:05:07" fails as a date at "5" and at "5 Mar" and
    // is divided after "5 Mar 1980". The search ends when indexOf gives -1.
    for (qsizetype blank = whole.indexOf(QLatin1Char(' ')); blank > 0;
         blank = whole.indexOf(QLatin1Char(' '), blank + 1)) {
        const QDate date = locale.toDate(whole.left(blank), dateFormat);
        if (!date.isValid())
            continue;
        for (const QString& timeText : TimeTexts(whole.mid(blank + 1).trimmed(), locale))
            for (const QString& timeFormat : timeFormats)
                if (const QTime time = locale.toTime(timeText, timeFormat); time.isValid())
                    return Compose(date, time, twoDigitYear);
    }
    // A good date followed by something that is no time also ends here: it is not taken as
    // midnight, so that the caller can try another format or keep the text.
    return std::nullopt;
}

// The default goes through its text form, so a missing key and a written colour take the same
// path; a text that names no colour falls back to the default itself.
TColor ReadColor(const TIniFile& ini, QStringView key, TColor defaultColor) {
    return ColorFromText(ini.ReadString(MainSection, key, ColorToText(defaultColor))).value_or(defaultColor);
}

const QString FileName = QStringLiteral("Chronovital.ini");

// Handed over as UTF-16, since a narrow string would be read in the system's 8-bit code page on
// Windows and spoil other letters in a folder's name.
std::filesystem::path NativePath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

// Copies from to a new file that then takes the place of to: an older copy there is replaced only
// by a whole one.
bool CopyWhole(const QString& from, const QString& to, QString* error) {
    // Only a regular file can need a copy. It is looked at once more, as opening anything else
    // could block.
    if (!QFileInfo(from).isFile()) {
        *error = QCoreApplication::translate("cv::TSettingsFile", "it is no longer a file");
        return false;
    }
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        *error = source.errorString();
        return false;
    }
    // QSaveFile writes to a temporary file, and each return before CommitWhole drops it, so a
    // failed copy leaves an earlier one at this path untouched.
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly)) {
        *error = target.errorString();
        return false;
    }
    // Copied piece by piece, because a file refused as TooBig may be of any size and must not be
    // loaded into memory whole.
    char buffer[65536];
    for (;;) {
        const qint64 n = source.read(buffer, sizeof buffer);
        if (n < 0) {
            *error = source.errorString();
            return false;
        }
        if (n == 0)
            break;
        if (target.write(buffer, n) != n) {
            *error = target.errorString();
            return false;
        }
    }
    return platform::CommitWhole(target, error);
}

} // namespace

// The text is looked up in the language passed in, not in the one installed, since the settings
// being read may themselves choose the language.
QString DefaultNames(TLanguage language) {
    return TranslatedInto(language, "cv::TSettingsFile",
                          QT_TRANSLATE_NOOP("cv::TSettingsFile", "Set in settings"));
}

QString FormatBirth(TDateTime birth) { return QString::fromStdString(FormatStoredDateTime(birth)); }

// Tries the stored form first, as it does not depend on the locale, then the locale's own formats,
// and the common forms last. An empty text gives std::nullopt like an unreadable one.
std::optional<TDateTime> ParseBirth(QStringView text, const QLocale& locale) {
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const std::string utf8 = trimmed.toString().toStdString();
    if (const auto stored = ParseStoredDateTime(utf8))
        return stored;
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString longTime = locale.timeFormat(QLocale::LongFormat);
    const QStringList timeFormats = Unique({WithoutTimeZone(longTime), longTime});
    // The format with the four-digit year goes first, so that a full year is not tried against a
    // two-digit one. If the locale's format already has four digits and both are equal, Unique
    // leaves a single pass.
    for (const QString& dateFormat : Unique({WithFourDigitYear(shortDate), shortDate}))
        if (const auto value = ParseWith(trimmed, locale, dateFormat, timeFormats))
            return value;
    return ParseCommonDateTime(utf8);
}

// The order of reading matters: the cardioids' default place needs MainLeft and MainTop, and the
// default name needs the language. Where no default is passed in, the one TSettingsValues starts
// with is used.
TSettingsValues ReadSettings(const TIniFile& ini, const TSettingsDefaults& defaults, const QLocale& locale) {
    const QRect& screen = defaults.Screen;
    const QSize& window = defaults.MainWindow;
    TSettingsValues v;
    // Centres the window on the screen: with a screen from 0 to 1920 and a window 800 wide, Left
    // is (1920 - 800) / 2 = 560. The screen's own x and y count too, as it need not start at 0.
    v.MainLeft = ini.ReadInteger(MainSection, u"Left", screen.x() + (screen.width() - window.width()) / 2);
    v.MainTop = ini.ReadInteger(MainSection, u"Top", screen.y() + (screen.height() - window.height()) / 2);
    v.Points = ini.ReadBool(MainSection, u"Points", v.Points);
    // Computed wide: the main window's Left comes from the file and may be any integer.
    const qint64 besideMain = qint64(v.MainLeft) + window.width();
    v.CardioidsLeft = ini.ReadInteger(CardioidsSection, u"Left",
                                      int(std::clamp<qint64>(besideMain, INT_MIN, INT_MAX)));
    v.CardioidsTop = ini.ReadInteger(CardioidsSection, u"Top", v.MainTop);
    // Either key is enough. WriteSettings then writes both, the absent one with the default worked
    // out above; with neither key, that default is not written to the file.
    v.CardioidsSaved = ini.ValueExists(CardioidsSection, u"Left") || ini.ValueExists(CardioidsSection, u"Top");
    v.Minimize = ini.ReadBool(MainSection, u"Minimize", v.Minimize);
    v.Tips = ini.ReadBool(MainSection, u"Tips", v.Tips);
    v.Period = ini.ReadInteger(MainSection, u"Period", v.Period);
    v.Colors = ini.ReadBool(MainSection, u"Colors", v.Colors);
    v.Times = ini.ReadBool(MainSection, u"Times", v.Times);
    v.Tips = ini.ReadBool(MainSection, u"Tips", v.Tips);
    v.Language = ini.ReadBool(MainSection, u"English", defaults.Language == TLanguage::English)
                     ? TLanguage::English
                     : TLanguage::Russian;
    v.Good = ReadColor(ini, u"Good", v.Good);
    v.Soso = ReadColor(ini, u"Soso", v.Soso);
    v.Bad = ReadColor(ini, u"Bad", v.Bad);
    // Files from before the palette choice have no such key: their colours stay as they were.
    v.Palette = PaletteFromKey(ini.ReadString(MainSection, u"Palette", PaletteKey(v.Palette)));
    v.Names = ini.ReadString(MainSection, u"Names", DefaultNames(v.Language));
    // An empty "Birth=" fails to parse too, but leaves BirthUnread empty, which counts as nothing
    // unread: the default date stands, LoadMessage is silent about it and the next write puts the
    // default in the file.
    const QString birth = ini.ReadString(MainSection, u"Birth", FormatBirth(v.Birth));
    if (const auto parsed = ParseBirth(birth, locale))
        v.Birth = *parsed;
    else
        v.BirthUnread = birth;
    v.Hint = ini.ReadBool(MainSection, u"Hint", v.Hint);
    v.Alerts = ReadAlerts(ini);
    return v;
}

// Changes only the keys it names. Given the ini that Load returned, comments and unknown keys
// therefore go back to the file where they stood.
void WriteSettings(TIniFile& ini, const TSettingsValues& v) {
    ini.WriteInteger(MainSection, u"Left", v.MainLeft);
    ini.WriteInteger(MainSection, u"Top", v.MainTop);
    ini.WriteBool(MainSection, u"Points", v.Points);
    if (v.CardioidsSaved) {
        ini.WriteInteger(CardioidsSection, u"Left", v.CardioidsLeft);
        ini.WriteInteger(CardioidsSection, u"Top", v.CardioidsTop);
    }
    ini.WriteBool(MainSection, u"Minimize", v.Minimize);
    ini.WriteBool(MainSection, u"Tips", v.Tips);
    ini.WriteInteger(MainSection, u"Period", v.Period);
    ini.WriteBool(MainSection, u"Colors", v.Colors);
    ini.WriteBool(MainSection, u"Times", v.Times);
    ini.WriteBool(MainSection, u"Tips", v.Tips);
    ini.WriteBool(MainSection, u"English", v.Language == TLanguage::English);
    ini.WriteString(MainSection, u"Good", ColorToText(v.Good));
    ini.WriteString(MainSection, u"Soso", ColorToText(v.Soso));
    ini.WriteString(MainSection, u"Bad", ColorToText(v.Bad));
    ini.WriteString(MainSection, u"Palette", PaletteKey(v.Palette));
    ini.WriteString(MainSection, u"Names", v.Names);
    // A text that could not be read goes back as it came, not replaced by the default date in
    // v.Birth. Whoever sets a new birth date has to clear BirthUnread, or the new date is never
    // written.
    ini.WriteString(MainSection, u"Birth", v.BirthUnread.isEmpty() ? FormatBirth(v.Birth) : v.BirthUnread);
    ini.WriteBool(MainSection, u"Hint", v.Hint);
    WriteAlerts(ini, v.Alerts);
}

TSettingsFile::TSettingsFile()
    : TSettingsFile(ProgramFolder() + QLatin1Char('/') + FileName,
                    QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/') +
                        FileName) {}

// The file beside the program wins when it can be replaced there; otherwise the one in the user's
// configuration folder is used. The choice is made once, so Load, the copy and Save all work on
// the same path.
TSettingsFile::TSettingsFile(const QString& besideProgram, const QString& inConfigFolder)
    : PathValue(platform::CanReplaceFile(NativePath(besideProgram)) ? besideProgram : inConfigFolder) {}

QString TSettingsFile::CopyPath() const { return PathValue + QStringLiteral(".bad"); }

// The copy is made now, while the file is still as it was found; by the time of Save it is too
// late to learn what the unread parts held.
TSettingsLoad TSettingsFile::Load() const {
    TSettingsLoad load;
    load.Ini = TIniFile(PathValue);
    const TIniRead read = load.Ini.ReadResult();
    // A directory, a FIFO or a device holds no settings to lose.
    load.CopyNeeded = read == TIniRead::Damaged || read == TIniRead::TooBig || read == TIniRead::Unreadable;
    if (load.CopyNeeded)
        load.CopyKept = CopyWhole(PathValue, CopyPath(), &load.CopyError);
    return load;
}

bool TSettingsFile::Save(TSettingsLoad& load, QString* error) const {
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    // Written through, a link to a device would have the system's file replaced (the new file is
    // renamed over the link's target), and a FIFO would take the settings away.
    if (const QFileInfo info(PathValue); info.exists() && !info.isFile())
        return fail(QCoreApplication::translate("cv::TSettingsFile", "%1 is not a file, so the settings are not "
                                                                     "written there")
                        .arg(QDir::toNativeSeparators(PathValue)));
    // A failed copy blocks each Save with this load, since the file still holds the only full
    // record of the user's settings.
    if (load.CopyNeeded && !load.CopyKept)
        return fail(QCoreApplication::translate("cv::TSettingsFile",
                                                "%1 could not be read whole and no copy of it could be kept (%2), so "
                                                "it is not written over")
                        .arg(QDir::toNativeSeparators(PathValue), load.CopyError));
    // The configuration folder may not exist yet on a first run; mkpath makes the missing parents
    // as well and also succeeds when the folder is already there.
    const QString folder = QFileInfo(PathValue).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(
            QCoreApplication::translate("cv::TSettingsFile", "Cannot create the folder %1 for the settings file")
                .arg(QDir::toNativeSeparators(folder)));
    // Names the target anew, so that a load whose ini has no file name, or another one, still goes
    // to the path checked above.
    load.Ini.SetFileName(PathValue);
    return load.Ini.Save(error);
}

// Expects the values that ReadSettings made from this same load. The result is empty when there is
// nothing to tell.
QString TSettingsFile::LoadMessage(const TSettingsLoad& load, const TSettingsValues& values) const {
    const QString file = QDir::toNativeSeparators(PathValue);
    QString birth;
    if (!values.BirthUnread.isEmpty())
        birth = tr("The birth date \"%1\" in %2 could not be read as a date, so 1 January 2000 is used. The file "
                   "keeps the text as it is until you choose your birth date in the settings.")
                    .arg(values.BirthUnread, file);
    if (!load.CopyNeeded)
        return birth;
    if (!birth.isEmpty())
        birth.prepend(QStringLiteral("\r\n"));
    // Said as it happened: bytes that are no text are read as U+FFFD and the rest of their line is
    // kept (a name shows so in the title); only a file not read at all leaves every default.
    QString lead;
    // CopyNeeded leaves just three results here, so the last branch stands for Unreadable alone.
    if (load.Ini.ReadResult() == TIniRead::Damaged)
        lead = tr("The settings file %1 has lines with bytes that are not text (a name saved in another code "
                  "page, for instance). Each such byte is read as \"%2\": a name keeps its other letters, a "
                  "value that cannot be read so has taken its default value.")
                   .arg(file, QString(QChar::ReplacementCharacter));
    else if (load.Ini.ReadResult() == TIniRead::TooBig)
        lead =
            tr("The settings file %1 is too large to be a settings file and was not read: every setting has "
               "its default value.")
                .arg(file);
    else
        lead = tr("The settings file %1 could not be read: every setting has its default value.").arg(file);
    if (load.CopyKept)
        return lead + QStringLiteral("\r\n") +
               tr("The file as it was is kept in %1.").arg(QDir::toNativeSeparators(CopyPath())) + birth;
    return lead + QStringLiteral("\r\n") +
           tr("No copy of it could be kept (%1), so the settings will not be saved over it.").arg(load.CopyError) +
           birth;
}

} // namespace cv
