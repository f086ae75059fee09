// The keys of the settings file with their defaults and encodings, the way its values reach the
// store and come back, where the file lives, the copy kept of a file that could not be read
// whole, and a save that never leaves half a file, not even when the writer is killed.

#include "platform/qt/QtDateTime.h"
#include "settings/ColorNames.h"
#include "settings/InterfaceLanguage.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "tests/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

using namespace cv;

namespace {

// The default place of the main window is its centred one on this screen: (1920 - 805) / 2 gives
// 557 and (1080 - 600) / 2 gives 240, the numbers that the tests below expect for Left and Top.
const QRect Screen(0, 0, 1920, 1080);
const QSize MainWindow(805, 600);
// Red is the lowest byte and blue the highest of the three, the reverse of the usual web notation:
// 0x0000FF is red, and yellow, red with green, is 0x00FFFF.
constexpr TColor Green = 0x008000;
constexpr TColor Yellow = 0x00FFFF;
constexpr TColor Red = 0x0000FF;

// The message of a load in a language: the store's language puts its translation in place.
QString LoadMessageIn(TLanguage language, const TSettingsFile& file, const TSettingsLoad& load,
                      const TSettingsValues& values = {}) {
    // Store and translator live only as long as this call. The message is built while the
    // translation is in place and returned as finished text, so the language does not reach into
    // the next check.
    TSettingsStore store;
    store.SetLanguage(language);
    const TInterfaceLanguage translator(store);
    return file.LoadMessage(load, values);
}

TSettingsDefaults Defaults(TLanguage language = TLanguage::English) {
    return TSettingsDefaults{Screen, MainWindow, language};
}

TIniFile Parse(const QByteArray& text) {
    TIniFile ini;
    ini.LoadFromData(text);
    return ini;
}

// The text lands in [Chronovital] because the header is put before it. The locale is C unless a
// test names another, so that the result does not depend on the machine.
TSettingsValues ReadText(const QByteArray& text, const QLocale& locale = QLocale::c()) {
    return ReadSettings(Parse("[Chronovital]\n" + text + "\n"), Defaults(), locale);
}

QByteArray ReadAll(const QString& path) {
    // A file that is missing or cannot be opened reads as empty. The tests compare with contents
    // that are not empty, so such a file fails them.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& data) {
    // Opening for writing alone empties a file that is already there. The last bytes leave the
    // buffer when the local QFile is destroyed on return.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Values that are hard to write and read: a negative place, a name with comma, quotes, semicolon
// and Cyrillic, a birth time with seconds, a colour with its high byte set. The alerts are not
// touched and keep their initial state; Times has the same value as the default.
TSettingsValues SampleValues() {
    TSettingsValues v;
    v.MainLeft = -300;
    v.MainTop = 20;
    v.Points = false;
    v.CardioidsLeft = 1500;
    v.CardioidsTop = 700;
    v.CardioidsSaved = true;
    v.Minimize = false;
    v.Tips = false;
    v.Period = 45;
    v.Colors = false;
    v.Times = true;
    v.Language = TLanguage::Russian;
    v.Good = 0x123456;
    v.Soso = 0xF0FBFF;
    v.Bad = 0xFF000000;
    v.Palette = cv::TPalette::ColourBlind;
    v.Names = QStringLiteral("Ann, \"Lee\"; Петрова");
    v.Birth = EncodeDateTime(1935, 2, 1, 13, 5, 7);
    v.Hint = true;
    return v;
}

} // namespace

// These types stand in columns of the test tables, which keep their cells as QVariant and need the
// types declared for that.
Q_DECLARE_METATYPE(cv::TSettingsValues)
Q_DECLARE_METATYPE(cv::TPalette)
Q_DECLARE_METATYPE(cv::TLanguage)

class TestSettingsFile : public QObject {
    Q_OBJECT

private slots:
    void missingFileGivesDefaults_data();
    void missingFileGivesDefaults();
    void booleansByFirstCharacter_data();
    void booleansByFirstCharacter();
    void palette_data();
    void palette();
    void integers_data();
    void integers();
    void colorsRead_data();
    void colorsRead();
    void colorsWritten_data();
    void colorsWritten();
    void birthWritten_data();
    void birthWritten();
    void birthFromOtherLocales_data();
    void birthFromOtherLocales();
    void birthRead_data();
    void birthRead();
    void unreadBirthKept_data();
    void unreadBirthKept();
    void everyKeyWrittenOnceInOrder();
    void defaultFileKeepsItsBytes_data();
    void defaultFileKeepsItsBytes();
    void everyKeyIsOneMember();
    void storeRoundTrip_data();
    void storeRoundTrip();
    void appliedInFileOrder();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void location_data();
    void location();
    void locationOfTheProgram();
    void damagedFileKeptBeforeWriting_data();
    void damagedFileKeptBeforeWriting();
    void noCopyNoWriting();
    void notAFileNotWritten_data();
    void notAFileNotWritten();
    void killedWriterLeavesOldOrNew();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
};

void TestSettingsFile::missingFileGivesDefaults_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("names");
    // The text for Names follows the language of the system, the only default here that differs
    // between the rows besides the language itself.
    QTest::newRow("English system") << true << "Set in settings";
    QTest::newRow("Russian system") << false << "Установить в настройках";
}

void TestSettingsFile::missingFileGivesDefaults() {
    QFETCH(bool, english);
    QFETCH(QString, names);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const TIniFile missing(dir.filePath(QStringLiteral("Chronovital.ini")));

    // No TInterfaceLanguage lives in this test, so the Russian name has to come from the language
    // in the defaults and not from an installed translation.
    const TSettingsValues v = ReadSettings(missing, Defaults(LanguageOf(english)), QLocale::c());
    QCOMPARE(v.MainLeft, 557);
    QCOMPARE(v.MainTop, 240);
    QCOMPARE(v.Points, true);
    // The cardioids window is put at the right edge of the main window: 557 + 805 = 1362, at the
    // same height. CardioidsSaved stays false, which marks the place as worked out and not read
    // from the file.
    QCOMPARE(v.CardioidsLeft, 557 + 805);
    QCOMPARE(v.CardioidsTop, 240);
    QVERIFY(!v.CardioidsSaved);
    QCOMPARE(v.Minimize, true);
    QCOMPARE(v.Tips, true);
    QCOMPARE(v.Period, 15);
    QCOMPARE(v.Colors, true);
    QCOMPARE(v.Times, true);
    QCOMPARE(v.Language, LanguageOf(english));
    QCOMPARE(v.Good, Green);
    QCOMPARE(v.Soso, Yellow);
    QCOMPARE(v.Bad, Red);
    QCOMPARE(v.Palette, cv::TPalette::Designed);
    QCOMPARE(v.Names, names);
    QCOMPARE(v.Birth, EncodeDateTime(2000, 1, 1));
    QCOMPARE(v.Hint, false);
}

// The two keys have opposite defaults, Points on and Hint off. The empty row can thus show that
// each falls back to its own, while the word "true" is false for both.
void TestSettingsFile::booleansByFirstCharacter_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("points");
    QTest::addColumn<bool>("hint");
    QTest::newRow("1") << QByteArray("Points=1\nHint=1") << true << true;
    QTest::newRow("0") << QByteArray("Points=0\nHint=0") << false << false;
    QTest::newRow("the word true") << QByteArray("Points=true\nHint=true") << false << false;
    QTest::newRow("empty takes the default") << QByteArray("Points=\nHint=") << true << false;
}

void TestSettingsFile::booleansByFirstCharacter() {
    QFETCH(QByteArray, text);
    QFETCH(bool, points);
    QFETCH(bool, hint);
    const TSettingsValues v = ReadText(text);
    QCOMPARE(v.Points, points);
    QCOMPARE(v.Hint, hint);
}

// Files written before the palette choice have no Palette key: they keep their look.
void TestSettingsFile::palette_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<cv::TPalette>("expected");
    QTest::newRow("an older file") << QByteArray("Good=clBlue\nBad=clMaroon") << cv::TPalette::Designed;
    QTest::newRow("designed") << QByteArray("Palette=designed") << cv::TPalette::Designed;
    QTest::newRow("colour-blind") << QByteArray("Palette=colour-blind") << cv::TPalette::ColourBlind;
    // The word is compared without regard to case, like the names of keys, although it is a value.
    QTest::newRow("colour-blind in capitals") << QByteArray("Palette=Colour-Blind") << cv::TPalette::ColourBlind;
    QTest::newRow("a word of no palette") << QByteArray("Palette=grey") << cv::TPalette::Designed;
    QTest::newRow("empty") << QByteArray("Palette=") << cv::TPalette::Designed;
}

void TestSettingsFile::palette() {
    QFETCH(QByteArray, text);
    QFETCH(cv::TPalette, expected);
    const TSettingsValues v = ReadText(text);
    QCOMPARE(v.Palette, expected);
}

// The cardioids window has no place in these files, so its default hangs on the Left that was
// read: -20 + 805 is 785, and 500 + 805 is 1305. Where Left is refused, both go back to the
// default places, 557 and 1362.
void TestSettingsFile::integers_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("cardioidsLeft");
    QTest::newRow("decimal") << QByteArray("Left=-20\nPeriod=30") << -20 << 30 << -20 + 805;
    QTest::newRow("hexadecimal") << QByteArray("Left=$1F4\nPeriod=$3C") << 500 << 60 << 500 + 805;
    QTest::newRow("no number") << QByteArray("Left=left\nPeriod=1.5") << 557 << 15 << 557 + 805;
}

void TestSettingsFile::integers() {
    QFETCH(QByteArray, text);
    QFETCH(int, left);
    QFETCH(int, period);
    QFETCH(int, cardioidsLeft);
    const TSettingsValues v = ReadText(text);
    QCOMPARE(v.MainLeft, left);
    QCOMPARE(v.Period, period);
    QCOMPARE(v.CardioidsLeft, cardioidsLeft);
}

void TestSettingsFile::colorsRead_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<TColor>("expected");
    QTest::newRow("name") << "clNavy" << TColor{0x800000};
    QTest::newRow("name in other case") << "CLMEDGRAY" << TColor{0xA4A0A0};
    // A colour may also be a plain number: 255 sets just the lowest byte, which is red.
    QTest::newRow("decimal") << "255" << TColor{0x0000FF};
    // A negative number stands for its 32-bit pattern: 4294967296 - 16777201 = 4278190095, which
    // is 0xFF00000F.
    QTest::newRow("negative decimal") << "-16777201" << TColor{0xFF00000F};
    QTest::newRow("hexadecimal") << "$00123456" << TColor{0x123456};
    // The text has 1 + 253 + 2 = 256 characters. Without the last one it ends in a single F, so
    // the result is 0xF and not 0xFF.
    QTest::newRow("only 255 characters count") << "$" + QString(253, QLatin1Char('0')) + "FF" << TColor{0xF};
    QTest::newRow("unknown name") << "clNoSuchColor" << Green;
    // The name has the right form, but a name the table does not hold is treated like a misspelt
    // one: the default for Good is used.
    QTest::newRow("colour outside our table") << "clBtnFace" << Green;
    QTest::newRow("empty") << "" << Green;
}

void TestSettingsFile::colorsRead() {
    QFETCH(QString, text);
    QFETCH(TColor, expected);
    QCOMPARE(ReadText("Good=" + text.toUtf8()).Good, expected);
}

// A colour of the table goes out under its name. For the others there are a dollar sign and eight
// upper-case digits, with leading zeros: 0x123456 becomes "$00123456".
void TestSettingsFile::colorsWritten_data() {
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("in the table") << Green << "clGreen";
    QTest::newRow("last of the table") << TColor{0xA4A0A0} << "clMedGray";
    QTest::newRow("not in the table") << TColor{0x123456} << "$00123456";
    QTest::newRow("upper-case digits") << TColor{0xABCDEF} << "$00ABCDEF";
    QTest::newRow("high byte") << TColor{0xFF000000} << "$FF000000";
}

void TestSettingsFile::colorsWritten() {
    QFETCH(TColor, color);
    QFETCH(QString, text);
    TSettingsValues values = SampleValues();
    values.Soso = color;
    TIniFile ini;
    WriteSettings(ini, values);
    QCOMPARE(ini.ReadString(u"Chronovital", u"Soso", {}), text);
    // The value is also read back, since a name and a number are two ways of writing that must
    // both lead to the same colour.
    QCOMPARE(ReadSettings(Parse(ini.ToData()), Defaults(), QLocale::c()).Soso, color);
}

// The locales the tests write and read the birth date in: their dates and times differ in order,
// separators, year digits and the clock's hours.
QList<QLocale> BirthLocales() {
    // The C locale is not among these, because its short date names the month in letters;
    // birthWritten adds it to the list itself.
    return {QLocale(QLocale::English, QLocale::UnitedStates),  // M/d/yy, h:mm:ss AP t
            QLocale(QLocale::English, QLocale::UnitedKingdom), // dd/MM/yyyy, HH:mm:ss t
            QLocale(QLocale::German, QLocale::Germany),        // dd.MM.yy, HH:mm:ss t
            QLocale(QLocale::Russian, QLocale::Russia)};       // dd.MM.yyyy, HH:mm:ss t
}

// What earlier versions wrote: the locale's short date with four year digits, a blank and its
// long time without the zone; the date alone at midnight.
QString RegionalBirthText(TDateTime birth, const QLocale& locale) {
    const DateTimeParts p = DecodeDateTime(birth);
    // The short date of some locales has only two digits for the year, which would lose the
    // century. With four, 15 January 2000 is "1/15/2000" in the US form and "15.01.2000" in the
    // German one.
    QString text = locale.toString(QDate(p.Year, p.Month, p.Day),
                                   platform::WithFourDigitYear(locale.dateFormat(QLocale::ShortFormat)));
    // At midnight the text stays a date alone, so a reader has to take a missing time as 0:00.
    if (p.Hour != 0 || p.Minute != 0 || p.Second != 0)
        text += QLatin1Char(' ') + locale.toString(QTime(p.Hour, p.Minute, p.Second),
                                                    platform::WithoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
    return text;
}

void TestSettingsFile::birthWritten_data() {
    QTest::addColumn<TDateTime>("birth");
    QTest::addColumn<QString>("text");

    // The form is day, month and year with points, then the time on a 24-hour clock. The time is
    // written at midnight too, so the text has the same shape for each date.
    QTest::newRow("with time") << EncodeDateTime(2020, 2, 5, 14, 39) << "05.02.2020 14:39:00";
    QTest::newRow("midnight") << EncodeDateTime(2000, 1, 1) << "01.01.2000 00:00:00";
    QTest::newRow("one second past") << EncodeDateTime(1935, 2, 1, 0, 0, 1) << "01.02.1935 00:00:01";
    QTest::newRow("afternoon") << EncodeDateTime(2041, 12, 31, 13, 5, 7) << "31.12.2041 13:05:07";
    // This day is also the earliest birth date that the store keeps, as storeRoundTrip_data shows,
    // so the form must cover it.
    QTest::newRow("before 1899") << EncodeDateTime(1752, 10, 1, 9, 30) << "01.10.1752 09:30:00";
}

// One form under every locale, and every locale reads it back.
void TestSettingsFile::birthWritten() {
    QFETCH(TDateTime, birth);
    QFETCH(QString, text);

    TSettingsValues values = SampleValues();
    values.Birth = birth;
    TIniFile ini;
    WriteSettings(ini, values);
    QCOMPARE(ini.ReadString(u"Chronovital", u"Birth", {}), text);
    QList<QLocale> locales = BirthLocales();
    locales << QLocale::c();
    // The writer was not given a locale at all. Whichever one the reader has, the fixed text must
    // win over that locale's own order of day and month.
    for (const QLocale& locale : locales)
        QCOMPARE(ReadSettings(Parse(ini.ToData()), Defaults(), locale).Birth, birth);
}

void TestSettingsFile::birthFromOtherLocales_data() {
    QTest::addColumn<QLocale>("writer");
    QTest::addColumn<QLocale>("reader");
    // Pairs each of the four locales with the three others, which makes 12 rows. The name of a row
    // tells who wrote and who reads.
    for (const QLocale& writer : BirthLocales())
        for (const QLocale& reader : BirthLocales())
            if (writer != reader)
                QTest::newRow(qPrintable(writer.name() + QStringLiteral(" read under ") + reader.name()))
                    << writer << reader;
}

// A profile written by an earlier version under one locale keeps its birth date under another,
// and the next save writes it in the fixed form. Day 15 and 23 hours leave no doubt about which
// number is the day and which the hour.
void TestSettingsFile::birthFromOtherLocales() {
    QFETCH(QLocale, writer);
    QFETCH(QLocale, reader);
    // 24 and 31 can be no months either, so the order of the numbers is plain in each text. The
    // third date has no time and comes out as a date alone.
    for (const TDateTime birth : {EncodeDateTime(2000, 1, 15, 19, 8), EncodeDateTime(1985, 12, 24, 7, 5, 9),
                                  EncodeDateTime(1999, 3, 31)}) {
        const QString text = RegionalBirthText(birth, writer);
        TSettingsValues values = ReadText("Birth=" + text.toUtf8(), reader);
        QVERIFY2(values.Birth == birth, qPrintable(text));
        // An understood text must not be kept as unread, or WriteSettings would put the old
        // regional form back into the file instead of the fixed one.
        QVERIFY(values.BirthUnread.isEmpty());
        TIniFile ini;
        WriteSettings(ini, values);
        QCOMPARE(ini.ReadString(u"Chronovital", u"Birth", {}), FormatBirth(birth));
    }
}

// Texts that the program does not write itself, or no longer writes. Where a text cannot be read
// the expected value is the default birth date, named fallback here.
void TestSettingsFile::birthRead_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TDateTime>("expected");

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const TDateTime fallback = EncodeDateTime(2000, 1, 1);
    // Two digits of a year are placed in a century. The turn lies between 40 and 41: 40 is read as
    // 2040, 41 as 1941.
    QTest::newRow("US system format, 35") << us << "2/1/35 1:05:07 PM" << EncodeDateTime(2035, 2, 1, 13, 5, 7);
    QTest::newRow("US system format, 40") << us << "2/1/40" << EncodeDateTime(2040, 2, 1);
    QTest::newRow("US system format, 41") << us << "2/1/41" << EncodeDateTime(1941, 2, 1);
    // The name of the zone is passed over and moves nothing: 1:05:07 PM UTC stays 13:05:07.
    QTest::newRow("US with zone name") << us << "2/1/1935 1:05:07 PM UTC" << EncodeDateTime(1935, 2, 1, 13, 5, 7);
    QTest::newRow("German system format, 99") << de << "01.02.99 23:59:59" << EncodeDateTime(1999, 2, 1, 23, 59, 59);
    QTest::newRow("German with zone name") << de << "01.02.1999 10:00:00 CET" << EncodeDateTime(1999, 2, 1, 10);
    QTest::newRow("C system format") << QLocale::c() << "7 Mar 1980 08:15:00 UTC" << EncodeDateTime(1980, 3, 7, 8, 15);
    QTest::newRow("default text, US") << us << "01.01.2000 00:00:00" << fallback;
    QTest::newRow("fixed format with time") << QLocale::c() << "24.12.1970 18:30:00" << EncodeDateTime(1970, 12, 24, 18, 30);
    QTest::newRow("fixed format, date only") << de << "24.12.1970" << EncodeDateTime(1970, 12, 24);
    // With the year in front the order is plain, and neither the locale's order nor its separator
    // is needed.
    QTest::newRow("ISO under Russian") << QLocale(QLocale::Russian, QLocale::Russia) << "1985-12-24 07:05:09"
                                       << EncodeDateTime(1985, 12, 24, 7, 5, 9);
    // The sign before PM is a blank to the eye but not the ordinary space. A reader that splits at
    // that space alone would not find the PM, and the hour would stay 7 instead of 19.
    QTest::newRow("US with a narrow no-break space") << QLocale::c() << "12/24/1985 7:05:09\u202FPM"
                                                     << EncodeDateTime(1985, 12, 24, 19, 5, 9);
    // German dates begin with the day, but 24 cannot be a month. The numbers decide here against
    // the locale's order.
    QTest::newRow("US morning under German") << de << "12/24/1985 7:05 AM" << EncodeDateTime(1985, 12, 24, 7, 5);
    // The hour 12 with AM is hour 0, so the time is 00:30 and not 12:30.
    QTest::newRow("12 AM is the first hour") << de << "1/13/1990 12:30:00 AM" << EncodeDateTime(1990, 1, 13, 0, 30);
    // Slashes alone do not make a date American: 24 can only be the day.
    QTest::newRow("day first with slashes") << QLocale::c() << "24/12/1985" << EncodeDateTime(1985, 12, 24);
    QTest::newRow("no date") << de << "yesterday" << fallback;
    // An hour above 12 contradicts the PM, so the text is refused and not read as 13:30.
    QTest::newRow("13 PM") << de << "1/13/1990 13:30:00 PM" << fallback;
    // The day is not carried over into March; a date that does not exist is no date.
    QTest::newRow("no such day") << de << "30.02.1990" << fallback;
    // A wrong time costs the date too, although "01.02.1990" alone could be read.
    QTest::newRow("no such time") << de << "01.02.1990 25:00:00" << fallback;
    QTest::newRow("empty") << de << "" << fallback;
}

void TestSettingsFile::birthRead() {
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(TDateTime, expected);
    QCOMPARE(ReadText("Birth=" + text.toUtf8(), locale).Birth, expected);
}

// In both rows with numbers day and month are at most 12, so each number could be either. Such a
// text counts as unread, the same as one with no date in it.
void TestSettingsFile::unreadBirthKept_data() {
    QTest::addColumn<QLocale>("reader");
    QTest::addColumn<QString>("text");
    QTest::newRow("no date") << QLocale::c() << "the day I was born";
    // 1 February or 2 January: neither is chosen for the user.
    QTest::newRow("US afternoon under British") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                                << "1/2/2000 7:08:00 PM";
    QTest::newRow("month and day in doubt under Russian") << QLocale(QLocale::Russian, QLocale::Russia)
                                                          << "3/4/1990 10:00:00";
}

// A birth text that cannot be read shows as the default and is written back as it was, until the
// user chooses a birth date.
void TestSettingsFile::unreadBirthKept() {
    QFETCH(QLocale, reader);
    QFETCH(QString, text);
    TSettingsValues values = ReadText("Birth=" + text.toUtf8(), reader);
    QCOMPARE(values.Birth, EncodeDateTime(2000, 1, 1));
    // The values carry two things: the default, which the program shows, and the text as it was,
    // which keeps the unread case apart from a birth date that was really chosen.
    QCOMPARE(values.BirthUnread, text);
    // Told once, at the load, in the program's language, with the text and the file.
    const TSettingsFile file(QStringLiteral("/nowhere/Chronovital.ini"), QStringLiteral("/nowhere/Chronovital.ini"));
    for (const TLanguage language : {TLanguage::English, TLanguage::Russian}) {
        // The load is an empty one, with no damage to tell of, so the message can come only from
        // the unread text in the values.
        const QString message = LoadMessageIn(language, file, TSettingsLoad(), values);
        QVERIFY2(message.contains(text) && message.contains(QDir::toNativeSeparators(file.Path())), qPrintable(message));
        QCOMPARE(message.contains(QStringLiteral("could not be read")), language == TLanguage::English);
    }

    TSettingsStore store;
    // The values go through the store on their way to the file, as they do in the program. The
    // store has to carry the unread text along, or the save would replace it by the default date.
    store.SetValues(values);
    TIniFile ini;
    WriteSettings(ini, store.Values());
    QCOMPARE(ini.ReadString(u"Chronovital", u"Birth", {}), text);

    // Setting a date drops the unread text inside the store. The same ini is written again, so the
    // fixed form takes the place of the old text in the Birth line.
    store.SetBirth(EncodeDateTime(1970, 6, 1, 12));
    WriteSettings(ini, store.Values());
    QCOMPARE(ini.ReadString(u"Chronovital", u"Birth", {}), QStringLiteral("01.06.1970 12:00:00"));
}

void TestSettingsFile::everyKeyWrittenOnceInOrder() {
    TIniFile ini;
    WriteSettings(ini, SampleValues());
    // There is no section for the alerts here, because SampleValues leaves them at their initial
    // state. everyKeyIsOneMember sets some of them and finds the section written.
    QCOMPARE(ini.Sections(), QStringList({"Chronovital", "Cardioids"}));
    // "Tips" goes out a second time after "Times"; the file still holds it once, in first place.
    QCOMPARE(ini.Keys(u"Chronovital"), QStringList({"Left", "Top", "Points", "Minimize", "Tips", "Period", "Colors",
                                                    "Times", "English", "Good", "Soso", "Bad", "Palette", "Names",
                                                    "Birth", "Hint"}));
    // The user's own colours stay in the file whichever palette shows.
    QCOMPARE(ini.ReadString(u"Chronovital", u"Palette", {}), QStringLiteral("colour-blind"));
    QCOMPARE(ini.ReadString(u"Chronovital", u"Good", {}), QStringLiteral("$00123456"));
    QCOMPARE(ini.Keys(u"Cardioids"), QStringList({"Left", "Top"}));
    QCOMPARE(ini.ReadString(u"Chronovital", u"Tips", {}), QStringLiteral("0"));
    QCOMPARE(ini.ReadString(u"Chronovital", u"Hint", {}), QStringLiteral("1"));

    // A cardioids window without a place of its own leaves its section out.
    TSettingsValues unplaced = SampleValues();
    // The flag decides, not the numbers: Left and Top still hold 1500 and 700, but they are not
    // written as a place that the user chose.
    unplaced.CardioidsSaved = false;
    TIniFile without;
    WriteSettings(without, unplaced);
    QCOMPARE(without.Sections(), QStringList({"Chronovital"}));
}

void TestSettingsFile::defaultFileKeepsItsBytes_data() {
    QTest::addColumn<TLanguage>("language");
    QTest::newRow("English system") << TLanguage::English;
    QTest::newRow("Russian system") << TLanguage::Russian;
}

// The file a first start writes, read and written again, is the same file to the byte.
void TestSettingsFile::defaultFileKeepsItsBytes() {
    QFETCH(TLanguage, language);
    TIniFile first;
    // An empty ini makes ReadSettings give nothing but defaults, and writing these into another
    // empty ini gives the first file.
    WriteSettings(first, ReadSettings(TIniFile(), Defaults(language), QLocale::c()));
    const QByteArray bytes = first.ToData();
    QVERIFY(bytes.contains("Birth=01.01.2000 00:00:00"));

    // The second writing goes into an ini that already holds the lines, as at a real start. It
    // therefore shows two things at once: the values come back the same, and writing them over
    // themselves moves no line.
    TIniFile again = Parse(bytes);
    WriteSettings(again, ReadSettings(Parse(bytes), Defaults(language), QLocale::c()));
    QCOMPARE(again.ToData(), bytes);
}

// Each key of a full file changes with one member only, and reads back into that member.
void TestSettingsFile::everyKeyIsOneMember() {
    using Change = std::function<void(TSettingsValues&)>;
    // One row for each key, in the order of the file. A change must give something other than the
    // base has, so Language becomes English and Palette Designed, where the sample has Russian and
    // ColourBlind; a flag is turned over and a number moved by 7.
    const std::vector<std::tuple<QString, QString, Change>> keys = {
        {"Chronovital", "Left", [](auto& v) { v.MainLeft += 7; }},
        {"Chronovital", "Top", [](auto& v) { v.MainTop += 7; }},
        {"Chronovital", "Points", [](auto& v) { v.Points = !v.Points; }},
        {"Chronovital", "Minimize", [](auto& v) { v.Minimize = !v.Minimize; }},
        {"Chronovital", "Tips", [](auto& v) { v.Tips = !v.Tips; }},
        {"Chronovital", "Period", [](auto& v) { v.Period += 7; }},
        {"Chronovital", "Colors", [](auto& v) { v.Colors = !v.Colors; }},
        {"Chronovital", "Times", [](auto& v) { v.Times = !v.Times; }},
        {"Chronovital", "English", [](auto& v) { v.Language = TLanguage::English; }},
        {"Chronovital", "Good", [](auto& v) { v.Good = 0x010203; }},
        {"Chronovital", "Soso", [](auto& v) { v.Soso = 0x010203; }},
        {"Chronovital", "Bad", [](auto& v) { v.Bad = 0x010203; }},
        {"Chronovital", "Palette", [](auto& v) { v.Palette = TPalette::Designed; }},
        {"Chronovital", "Names", [](auto& v) { v.Names = QStringLiteral("Kim"); }},
        {"Chronovital", "Birth", [](auto& v) { v.Birth += 1; }},
        {"Chronovital", "Hint", [](auto& v) { v.Hint = !v.Hint; }},
        {"Cardioids", "Left", [](auto& v) { v.CardioidsLeft += 7; }},
        {"Cardioids", "Top", [](auto& v) { v.CardioidsTop += 7; }},
        {"Alerts", "Meridians", [](auto& v) { v.Alerts.Meridians.set(11); }},
        {"Alerts", "GoodZones", [](auto& v) { v.Alerts.GoodZones = !v.Alerts.GoodZones; }},
        {"Alerts", "LuckyPoints", [](auto& v) { v.Alerts.LuckyPoints = !v.Alerts.LuckyPoints; }},
        {"Alerts", "MinutesBefore", [](auto& v) { v.Alerts.MinutesBefore += 7; }},
        {"Alerts", "QuietFrom", [](auto& v) { v.Alerts.QuietFrom += 7; }},
        {"Alerts", "QuietTo", [](auto& v) { v.Alerts.QuietTo += 7; }},
    };
    TSettingsValues full = SampleValues();
    // With these two set, the base file gets its alerts section, and the table can cover those
    // keys as well. Meridian 3 is set here and 11 in the table, so that the change adds one to a
    // set that is not empty.
    full.Alerts.Meridians.set(3);
    full.Alerts.MinutesBefore = 10;
    TIniFile base;
    WriteSettings(base, full);

    QStringList inFile, inTable;
    for (const QString& section : base.Sections())
        for (const QString& key : base.Keys(section))
            inFile << section + '/' + key;
    for (const auto& [section, key, change] : keys)
        inTable << section + '/' + key;
    // A key that WriteSettings gains or loses must gain or lose its row at the same place. This
    // check comes before the loop, which would otherwise pass over a key without a row.
    QCOMPARE(inTable, inFile);

    for (const auto& [section, key, change] : keys) {
        TSettingsValues changed = full;
        change(changed);
        TIniFile written;
        WriteSettings(written, changed);
        QStringList differ;
        // All keys are compared, not just the changed one. A key written from the wrong member
        // shows up as a second name in the list, and a member that is not written at all leaves
        // the list empty.
        for (const QString& name : inFile) {
            // Takes "Cardioids/Left" apart again into the section "Cardioids" and the key "Left";
            // no name in this file has a slash of its own.
            const QString s = name.section('/', 0, 0), k = name.section('/', 1);
            if (written.ReadString(s, k, {}) != base.ReadString(s, k, {}))
                differ << name;
        }
        QCOMPARE(differ, QStringList{section + '/' + key});
        // The way back. The comparison covers all members, so a value that is written under the
        // right key but read into another member fails here.
        QVERIFY2(ReadSettings(Parse(written.ToData()), Defaults(), QLocale::c()) == changed, qPrintable(key));
    }
}

void TestSettingsFile::storeRoundTrip_data() {
    QTest::addColumn<TSettingsValues>("applied");
    QTest::addColumn<TSettingsValues>("collected");

    const TSettingsValues sample = SampleValues();
    QTest::newRow("every value") << sample << sample;

    // Three values outside what the store keeps: the period 99 comes down to 60, the name of 40
    // letters is cut to 30, and the year 1600 moves up to 1 October 1752. The other members must
    // come back untouched.
    TSettingsValues outside = sample;
    outside.Period = 99;
    outside.Names = QString(40, QLatin1Char('n'));
    outside.Birth = EncodeDateTime(1600, 1, 1);
    TSettingsValues clamped = outside;
    clamped.Period = 60;
    clamped.Names = QString(30, QLatin1Char('n'));
    clamped.Birth = EncodeDateTime(1752, 10, 1);
    QTest::newRow("out of range") << outside << clamped;

    TSettingsValues lowPeriod = sample;
    lowPeriod.Period = 0;
    TSettingsValues lowest = lowPeriod;
    // The lower end of the range is 15, which is also the default period; 0 is lifted to it and
    // does not mean "off".
    lowest.Period = 15;
    QTest::newRow("period below the range") << lowPeriod << lowest;
}

// What the store keeps comes back as it was given, only brought into range.
void TestSettingsFile::storeRoundTrip() {
    QFETCH(TSettingsValues, applied);
    QFETCH(TSettingsValues, collected);

    TSettingsStore store;
    store.SetValues(applied);
    // The three members that can be brought into range are compared one by one first, because a
    // failure then shows the value. The last check covers the rest but can only say that something
    // differs.
    QCOMPARE(store.Values().Period, collected.Period);
    QCOMPARE(store.Values().Names, collected.Names);
    QCOMPARE(store.Values().Birth, collected.Birth);
    QVERIFY(store.Values() == collected);
}

// Listeners hear of the values one by one, in the order the file holds them.
void TestSettingsFile::appliedInFileOrder() {
    TSettingsValues values = SampleValues();
    values.Times = false; // every one of the twelve away from the store's first values
    TSettingsStore store;
    QStringList order;
    TSettingsValues before = store.Values();
    // Changed does not say what has changed, so the lambda compares the store with the state it
    // saw last. The order can be seen because the signal comes after each single value; one signal
    // for all of them would list the names in the order of this table instead.
    connect(&store, &TSettingsStore::Changed, this, [&] {
        const TSettingsValues now = store.Values();
        const std::pair<const char*, bool> differs[] = {
            {"Minimize", now.Minimize != before.Minimize}, {"Tips", now.Tips != before.Tips},
            {"Period", now.Period != before.Period},       {"Colors", now.Colors != before.Colors},
            {"Times", now.Times != before.Times},          {"English", now.Language != before.Language},
            {"Good", now.Good != before.Good},             {"Soso", now.Soso != before.Soso},
            {"Bad", now.Bad != before.Bad},                {"Palette", now.Palette != before.Palette},
            {"Names", now.Names != before.Names},
            {"Birth", now.Birth != before.Birth}};
        for (const auto& [name, changed] : differs)
            if (changed)
                order << QLatin1String(name);
        // Moves the state along with each signal. Without this, a value that has changed once
        // would be listed again at every later signal.
        before = now;
    });

    store.SetValues(values);
    QCOMPARE(order, QStringList({"Minimize", "Tips", "Period", "Colors", "Times", "English", "Good", "Soso", "Bad",
                                 "Palette", "Names", "Birth"}));
}

// Locales that write dates and the halves of the day in other words than C does, and the Persian
// one with other digits as well. None of this may touch the reading of a file that the program
// wrote.
void TestSettingsFile::valuesRoundTrip_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("US") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("Korean") << QLocale(QLocale::Korean, QLocale::SouthKorea);
    QTest::newRow("Persian") << QLocale(QLocale::Persian, QLocale::Iran);
    QTest::newRow("Chinese") << QLocale(QLocale::Chinese, QLocale::China);
}

void TestSettingsFile::valuesRoundTrip() {
    QFETCH(QLocale, locale);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Chronovital.ini"));
    const TSettingsValues values = SampleValues();

    TIniFile written(path);
    // WriteSettings takes no locale, so the rows differ only in the reading below.
    WriteSettings(written, values);
    QString error;
    QVERIFY2(written.Save(&error), qPrintable(error));

    const TSettingsValues read = ReadSettings(TIniFile(path), Defaults(), locale);
    QCOMPARE(read.Birth, values.Birth);
    QCOMPARE(read.Names, values.Names);
    QVERIFY(read == values);
}

void TestSettingsFile::location_data() {
    QTest::addColumn<QString>("beside"); // what lies beside the program under the file's name
    QTest::addColumn<bool>("portable");

    QTest::newRow("nothing beside the program") << "nothing" << false;
    // The file counts by being there, not by what it holds, so an empty one is enough to make the
    // copy portable.
    QTest::newRow("an empty file: a portable copy") << "empty file" << true;
    QTest::newRow("settings saved beside the program") << "settings" << true;
    QTest::newRow("a folder of that name") << "folder" << false;
    QTest::newRow("a link to a device") << "device" << false;
    QTest::newRow("a file this user may not write") << "read-only file" << false;
    // The file itself could be written here. But a save makes a new file and renames it over the
    // old one, and for that the folder must allow writing.
    QTest::newRow("a folder this user may not write") << "read-only folder" << false;
}

// The file beside the program is used only when it is already there and can be replaced; else the
// configuration folder, created on the first save. Deciding makes no file anywhere.
void TestSettingsFile::location() {
    QFETCH(QString, beside);
    QFETCH(bool, portable);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = dir.filePath(QStringLiteral("program"));
    const QString besidePath = program + QStringLiteral("/Chronovital.ini");
    const QString config = dir.filePath(QStringLiteral("config/Lumivara/Chronovital/Chronovital.ini"));
    QVERIFY(QDir().mkpath(program));
    const QByteArray stored = "[Chronovital]\nNames=stored\n";
    // The two read-only kinds get an ordinary empty file first. The rights are taken away further
    // down, since after that nothing could be created in the folder.
    if (beside == QLatin1String("empty file") || beside == QLatin1String("read-only file") ||
        beside == QLatin1String("read-only folder"))
        QVERIFY(WriteAll(besidePath, {}));
    else if (beside == QLatin1String("settings"))
        QVERIFY(WriteAll(besidePath, stored));
    else if (beside == QLatin1String("folder"))
        QVERIFY(QDir(program).mkdir(QStringLiteral("Chronovital.ini")));
    else if (beside == QLatin1String("device") && !QFileInfo::exists(QStringLiteral("/dev/null")))
        QSKIP("no /dev/null here");
    else if (beside == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), besidePath));

    const QFileDevice::Permissions writable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    // Gives the folder its rights back however the function is left, also by a failed QVERIFY or a
    // QSKIP. It is declared after dir and so destroyed before it: the temporary folder could not
    // delete what lies in a folder without write access.
    struct TRestore {
        QString Folder;
        QFileDevice::Permissions Permissions;
        ~TRestore() { QFile::setPermissions(Folder, Permissions); }
    } restore{program, writable};
    if (beside == QLatin1String("read-only file"))
        QVERIFY(QFile::setPermissions(besidePath, QFileDevice::ReadOwner));
    if (beside == QLatin1String("read-only folder"))
        QVERIFY(QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    if (beside.startsWith(QLatin1String("read-only"))) {
        // Permissions do not stop a superuser, so they are tried out: on the file itself, or with
        // a new file in the folder. If the opening succeeds the row would prove nothing and is
        // skipped; the file removed there is no longer needed.
        QFile probe(beside == QLatin1String("read-only file") ? besidePath : program + QStringLiteral("/probe"));
        if (probe.open(QIODevice::Append)) {
            probe.remove();
            QSKIP("this user writes where the permissions say no (a superuser)");
        }
    }

    // Hidden entries are listed too, so that a trial file left behind by the decision would show
    // in the comparison below.
    const QStringList before = QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    const TSettingsFile file(besidePath, config);
    // The constructor already makes the choice, and Path() only tells it. The configuration folder
    // does not exist at this point in any row.
    QCOMPARE(file.Path(), portable ? besidePath : config);
    QCOMPARE(QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);

    TSettingsLoad load = file.Load();
    // Only the row with settings has something to read. The others, the link and the folder of
    // that name among them, lead to a load without Names.
    QCOMPARE(load.Ini.ReadString(u"Chronovital", u"Names", QStringLiteral("none")),
             beside == QLatin1String("settings") ? QStringLiteral("stored") : QStringLiteral("none"));
    load.Ini.WriteString(u"Chronovital", u"Names", QStringLiteral("saved"));
    QString error;
    QVERIFY2(file.Save(load, &error), qPrintable(error));
    // In each row the same bytes come out: the stored name was replaced, and a new file holds just
    // the section and its one key.
    QCOMPARE(ReadAll(file.Path()), QByteArray("[Chronovital]\nNames=saved\n"));
    // The save makes the missing configuration folder with its parents, but only where that is the
    // chosen place. A portable copy leaves no trace there.
    QCOMPARE(QFileInfo::exists(config), !portable);
    // The entries beside the program are still the same after the save, so no half-made new file
    // was left next to a portable one.
    QCOMPARE(QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
}

// The program's own rule: beside its executable (this test's) only an existing file counts; the
// configuration folder is the user's, under the organisation's and the program's names.
void TestSettingsFile::locationOfTheProgram() {
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/Chronovital.ini");
    // Such a file would win over the configuration folder, and the rule this test is about would
    // not be reached.
    if (QFileInfo::exists(beside))
        QSKIP("a settings file lies beside the test");
    QTemporaryDir config;
    QVERIFY(config.isValid());
    // Must be set before the default constructor asks Qt for the folder, and keeps the test out of
    // the user's real configuration. It holds for the whole process from here on; the other tests
    // pass their paths themselves.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // Qt builds the configuration folder from these two names, so they have to be set before the
    // path is asked for.
    QCoreApplication::setOrganizationName(QStringLiteral("Lumivara"));
    QCoreApplication::setApplicationName(QStringLiteral("Chronovital"));
    const QString path = TSettingsFile().Path();
    QCOMPARE(path, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                       QStringLiteral("/Chronovital.ini"));
    QVERIFY2(path.endsWith(QStringLiteral("/Lumivara/Chronovital/Chronovital.ini")), qPrintable(path));
    // Deciding made nothing, here or there.
    QVERIFY(!QFileInfo::exists(beside));
    // Not even the folder may exist yet: it is made by the first save, not by asking where it
    // would be.
    QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));
}

void TestSettingsFile::damagedFileKeptBeforeWriting_data() {
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QByteArray>("next"); // a second damaged file, which replaces the first copy
    QTest::addColumn<bool>("valuesRead"); // the readable values came through

    // The values of SampleValues as text, without Names, which the first row adds in its damaged
    // form. That is why the test can compare the whole result with SampleValues. Birth stands in
    // the short date form of the C locale, under which the test reads it.
    const QByteArray settings = "[Chronovital]\nLeft=-300\nTop=20\nPoints=0\nMinimize=0\nTips=0\nPeriod=45\n"
                                "Colors=0\nTimes=1\nEnglish=0\nGood=$00123456\nSoso=clCream\nBad=$FF000000\n"
                                "Palette=colour-blind\n"
                                "Birth=1 Feb 1935 13:05:07\nHint=1\n[Cardioids]\nLeft=1500\nTop=700\n";
    // "Петрова" in Windows-1251.
    QTest::newRow("name in an 8-bit code page")
        << settings + "[Chronovital]\nNames=\xCF\xE5\xF2\xF0\xEE\xE2\xE0\n"
        << QByteArray("[Chronovital]\nNames=\xFF\n") << true;
    // The settings at the front could be read, but the size rules the file out before any line
    // counts. So the last column is false and the defaults apply.
    QTest::newRow("larger than a settings file")
        << settings + QByteArray(2 * TIniFile::MaxFileSize, ';') << QByteArray("Left=\x01\n") << false;
}

// Before anything writes over a file that could not be read whole, the file as it was goes to
// Chronovital.ini.bad; the user is told once, in his language, and the next start reads the
// written file whole.
void TestSettingsFile::damagedFileKeptBeforeWriting() {
    QFETCH(QByteArray, original);
    QFETCH(QByteArray, next);
    QFETCH(bool, valuesRead);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Chronovital.ini"));
    QVERIFY(WriteAll(path, original));
    // Both places are the same path, so the object works on the test's file whichever of them it
    // chooses.
    const TSettingsFile file(path, path);
    QCOMPARE(file.CopyPath(), path + QStringLiteral(".bad"));

    // Loading already makes the copy, before any save. The flags say whether one was needed and
    // whether it is there, and the copy must hold the original bytes, not the text with its
    // replacements.
    TSettingsLoad load = file.Load();
    QVERIFY(load.CopyNeeded);
    QVERIFY2(load.CopyKept, qPrintable(load.CopyError));
    QCOMPARE(ReadAll(file.CopyPath()), original);
    for (const TLanguage language : {TLanguage::English, TLanguage::Russian}) {
        const bool inEnglish = language == TLanguage::English;
        const QString message = LoadMessageIn(language, file, load);
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)) &&
                     message.contains(QDir::toNativeSeparators(file.CopyPath())),
                 qPrintable(message));
        // These words stand in only one of the two languages, so their presence tells which one
        // the message is in.
        QCOMPARE(message.contains(QStringLiteral("settings file")), inEnglish);
        QCOMPARE(message.contains(QStringLiteral("Файл настроек")), !inEnglish);
        // What happened: bytes read as U+FFFD in a file that was read, or no reading at all.
        QCOMPARE(message.contains(QChar::ReplacementCharacter), valuesRead);
        QCOMPARE(
            message.contains(inEnglish ? QStringLiteral("was not read") : QStringLiteral("не был прочитан")),
            !valuesRead);
    }

    TSettingsValues values = ReadSettings(load.Ini, Defaults(), QLocale::c());
    if (valuesRead) {
        TSettingsValues expected = SampleValues();
        // The name had seven bytes that are no UTF-8, and each became one replacement character.
        expected.Names = QString(7, QChar::ReplacementCharacter);
        QCOMPARE(values, expected);
    } else {
        // A file that was not read must give the same values as an empty ini, not some of its own.
        QCOMPARE(values, ReadSettings(TIniFile(), Defaults(), QLocale::c()));
    }
    // The user mends the name, and the save may now go over the damaged file because its copy was
    // kept.
    values.Names = QStringLiteral("Петрова");
    WriteSettings(load.Ini, values);
    QString error;
    QVERIFY2(file.Save(load, &error), qPrintable(error));

    // Written whole: the next start has nothing to keep and nothing to say.
    const TSettingsLoad again = file.Load();
    QCOMPARE(again.Ini.ReadResult(), cv::TIniRead::Whole);
    QVERIFY(!again.CopyNeeded);
    QCOMPARE(LoadMessageIn(TLanguage::English, file, again), QString());
    QCOMPARE(ReadSettings(again.Ini, Defaults(), QLocale::c()), values);
    // Loading a whole file leaves the earlier copy as it is, so the user can still get the old
    // name out of it after later starts.
    QCOMPARE(ReadAll(file.CopyPath()), original);

    // The next file that cannot be read whole replaces the copy.
    QVERIFY(WriteAll(path, next));
    // There is one copy, not a series: the name stays the same, and the newer damaged file takes
    // the place of the older one.
    QVERIFY(file.Load().CopyKept);
    QCOMPARE(ReadAll(file.CopyPath()), next);
}

// Where no copy can be kept (here a folder stands where it would go), the file is not written
// over at all, and both the message at start and the failed save say why.
void TestSettingsFile::noCopyNoWriting() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Chronovital.ini"));
    const QByteArray original = "[Chronovital]\nNames=\xC8\xE2\xE0\xED\nLeft=5\n";
    QVERIFY(WriteAll(path, original));
    const TSettingsFile file(path, path);
    // A folder under the name of the copy cannot be replaced by a file, which makes keeping the
    // copy fail for any user, a superuser included.
    QVERIFY(QDir().mkdir(file.CopyPath()));

    TSettingsLoad load = file.Load();
    QVERIFY(load.CopyNeeded);
    QVERIFY(!load.CopyKept);
    QVERIFY(!load.CopyError.isEmpty());
    // The message has to carry the reason that the load met, so that the user can clear the way
    // for the copy.
    const QString message = LoadMessageIn(TLanguage::English, file, load);
    QVERIFY2(message.contains(QStringLiteral("will not be saved")) && message.contains(load.CopyError),
             qPrintable(message));
    QVERIFY(LoadMessageIn(TLanguage::Russian, file, load).contains(QStringLiteral("не будут записаны")));

    // Left gets another value than the file has, so that a save that went through would show in
    // the bytes compared at the end.
    load.Ini.WriteInteger(u"Chronovital", u"Left", 6);
    QString error;
    // The save gets the whole load and not only its ini: the load knows that a copy was needed and
    // is not there, and that is what forbids the writing.
    QVERIFY(!file.Save(load, &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QCOMPARE(ReadAll(path), original);
}

void TestSettingsFile::notAFileNotWritten_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a device") << "device";
    QTest::newRow("folder") << "folder";
}

// What stands at the path and is no file is read as nothing and written over never: not through
// a link (the new file would take the device's place), not into a FIFO.
void TestSettingsFile::notAFileNotWritten() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Chronovital.ini"));
    const QString device = QStringLiteral("/dev/null");
    if (kind == QLatin1String("fifo")) {
        if (QProcess::execute(QStringLiteral("mkfifo"), {path}) != 0)
            QSKIP("no FIFOs here");
    } else if (kind == QLatin1String("device")) {
        if (!QFileInfo::exists(device))
            QSKIP("no /dev/null here");
        QVERIFY(QFile::link(device, path));
    } else {
        // The name of the settings file is taken by a folder, so a path that exists is not yet a
        // file to be read.
        QVERIFY(QDir().mkdir(path));
    }

    const TSettingsFile file(path, path);
    TSettingsLoad load = file.Load();
    QCOMPARE(load.Ini.ReadResult(), cv::TIniRead::NotAFile);
    // Nothing was read, so there is nothing to copy and nothing to tell at the start. The refusal
    // comes only when something is to be saved.
    QVERIFY(!load.CopyNeeded);
    QCOMPARE(LoadMessageIn(TLanguage::English, file, load), QString());
    // The ini in memory can be filled as usual; it is the save that has to look at what stands at
    // the path.
    WriteSettings(load.Ini, SampleValues());
    QString error;
    QVERIFY(!file.Save(load, &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));

    const QFileInfo after(path);
    // isSymLink asks about the link itself, while isDir and isFile follow it to its target. A save
    // that put a plain file in the link's place would change both this answer and the one of
    // isFile below.
    QCOMPARE(after.isSymLink(), kind == QLatin1String("device"));
    QCOMPARE(after.isDir(), kind == QLatin1String("folder"));
    QVERIFY(!after.isFile());
    // Still the device, not a file that took its place.
    QVERIFY(!QFileInfo(device).isFile());
    // Also shows that the refused save left no new file behind and that no ".bad" copy was made.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("Chronovital.ini")});
}

// A process that saves the settings over and over, two contents in turn, is killed at random
// moments. Whenever it dies, the file is the old one or one of the two new ones, whole.
void TestSettingsFile::killedWriterLeavesOldOrNew() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Chronovital.ini"));

    // Large enough that a good part of each save is spent writing.
    TIniFile start;
    WriteSettings(start, SampleValues());
    for (int i = 0; i < 4000; ++i)
        start.WriteString(u"Notes", QStringLiteral("Line%1").arg(i), QStringLiteral("kept %1 ").arg(i).repeated(4));
    const QByteArray original = start.ToData();
    // Works out what the file must hold after a whole save: the original is loaded, its values are
    // read, the name is changed, and all is written again. The result must equal the bytes of the
    // writer process exactly, because the contents are compared as a whole.
    const auto written = [&](const char* names) {
        TIniFile ini;
        ini.LoadFromData(original);
        TSettingsValues values = ReadSettings(ini, Defaults(), QLocale::c());
        values.Names = QString::fromLatin1(names);
        WriteSettings(ini, values);
        return ini.ToData();
    };
    const QList<QByteArray> whole{original, written("even"), written("odd")};
    // The two new contents must differ from each other, and the first from the old one in its
    // length, or the outcomes could not be told apart.
    QVERIFY(whole[1] != whole[2] && whole[1].size() != original.size());

    // The fixed seed gives the same waits in each run. The moment of the kill still depends on the
    // machine, so the rounds are not the same every time.
    QRandomGenerator random(20240315);
    int killedWhileWriting = 0;
    for (int round = 0; round < 40; ++round) {
        // Each round starts from the old file again, so that all three contents remain possible
        // outcomes.
        QVERIFY(WriteAll(path, original));
        QProcess writer;
        writer.start(QStringLiteral(LUMIVARA_SETTINGS_WRITER), {path});
        QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
        // Waits for the first output of the writer. A kill before that would hit a process still
        // starting up, and the old file would prove nothing.
        QVERIFY2(writer.waitForReadyRead(), qPrintable(writer.readAllStandardError()));
        // The wait is in microseconds, at most just under 20 milliseconds, so that the kills fall
        // at different points of the saves.
        QThread::usleep(random.bounded(20000));
        writer.kill();
        QVERIFY(writer.waitForFinished());
        // The writer must have died by the kill. An exit of its own would mean that it had stopped
        // saving before, and the round would not count.
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        const QByteArray content = ReadAll(path);
        // A missing file reads as empty here and is none of the three, so a moment without any
        // file at the path fails as well as half a file does.
        QVERIFY2(whole.contains(content), qPrintable(QStringLiteral("round %1: %2 bytes, not a whole file")
                                                         .arg(round)
                                                         .arg(content.size())));
        // The writer marks the start of each save with "<" and its end with ">".
        if (writer.readAllStandardOutput().endsWith('<'))
            ++killedWhileWriting;
        // A new file the killed writer had not yet renamed may be left; it is not the settings.
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            if (name != QLatin1String("Chronovital.ini"))
                QVERIFY(QFile::remove(dir.filePath(name)));
    }
    // Otherwise the test has not shown what it is for.
    QVERIFY2(killedWhileWriting > 0, "no kill came during a save");
}

// A save first writes a new file into the same folder. The first row forbids making one. In the
// second the name has 251 letters and ".ini", 255 characters in all, so a longer name made from it
// is not accepted.
void TestSettingsFile::failedSaveKeepsOldFile_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("readOnlyFolder");

    QTest::newRow("folder without write access") << "Chronovital.ini" << true;
    // The longest name a folder takes leaves no room for the name of the new file written first.
    QTest::newRow("no room for the new file") << QString(255 - 4, QLatin1Char('c')) + ".ini" << false;
}

void TestSettingsFile::failedSaveKeepsOldFile() {
    QFETCH(QString, fileName);
    QFETCH(bool, readOnlyFolder);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("settings"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QLatin1Char('/') + fileName;
    const QByteArray old = "[Chronovital]\nNames=old\n";
    QVERIFY(WriteAll(path, old));

    if (readOnlyFolder) {
        // Only the folder loses its write access; the file in it can still be written. A save that
        // wrote straight into the old file would succeed here and be caught.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QFile probe(folder + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.close();
            probe.remove();
            // The rights are given back before QSKIP leaves the function, since the temporary
            // folder has to be cleared away after it.
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("this user writes into folders without write access (a superuser)");
        }
    }

    // Saves through TIniFile itself, without TSettingsFile around it, so that the refusal comes
    // from the writing and not from a choice of place or a missing copy.
    TIniFile ini(path);
    ini.WriteString(u"Chronovital", u"Names", QStringLiteral("new"));
    ini.WriteString(u"Chronovital", u"Left", QStringLiteral("1"));
    QString error;
    // The result is kept and checked only after the rights are back. A QVERIFY around the save
    // would leave the function at once on failure, with the folder still closed to the clean-up.
    const bool saved = ini.Save(&error);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QVERIFY(!saved);
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QCOMPARE(ReadAll(path), old);
    // Lists hidden files too: a failed save must clear away what it had begun, and only the old
    // file may remain.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{fileName});
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "test_settings_file.moc"
