// The command line of chronovital-report: what it accepts and how it refuses the rest.

#include "tools/report/ReportOptions.h"
#include "tools/report/ReportRunner.h"

#include "LumivaraVersion.h"

#include <QtTest>

namespace {

// Converts to UTF-8, the form the parser receives. The list holds the arguments alone, without a
// program name in front.
std::vector<std::string> Args(const QStringList& list) {
    std::vector<std::string> args;
    for (const QString& a : list)
        args.push_back(a.toStdString());
    return args;
}

// Writes all six fields with leading zeros, so that one string comparison checks a whole moment
// and a wrong field can be read off the failure message.
QString PartsText(const cv::DateTimeParts& p) {
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", p.Year, p.Month, p.Day, p.Hour, p.Minute,
                             p.Second);
}

// Replaces the clock and the system language with fixed answers, which makes the outcome of
// RunReport() the same on every machine and day. Both values are captured by copy, so the
// environment may outlive this call.
cv::report::ReportEnvironment FixedEnvironment(cv::TDateTime now, cv::TLanguage language) {
    return {[now] { return now; }, [language] { return language; }};
}

} // namespace

// The tests enter at three depths: ParseDateTimeArgument() for one value, ParseReportArguments()
// for a whole command line, and RunReport() for the exit code and the texts meant for output and
// errors.
class TestReportArguments : public QObject {
    Q_OBJECT

private slots:
    void dateTimeArgument_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("parsed"); // empty: refused
        // A missing time means midnight, and missing seconds in the next row mean zero.
        QTest::newRow("date only") << "2024-03-15"
                                   << "2024-03-15 00:00:00";
        QTest::newRow("hours and minutes") << "2024-03-15T07:09"
                                           << "2024-03-15 07:09:00";
        QTest::newRow("seconds") << "1899-12-29T06:00:59"
                                 << "1899-12-29 06:00:59";
        QTest::newRow("leap day") << "2024-02-29"
                                  << "2024-02-29 00:00:00";
        // Year 1 is a valid date for this parser, although badArguments_data() expects the same
        // date to be refused as the value of --at. The narrower range belongs to the option, not
        // to the date format.
        QTest::newRow("first and last years") << "0001-01-01"
                                              << "0001-01-01 00:00:00";
        QTest::newRow("last day") << "9999-12-31T23:59:59"
                                  << "9999-12-31 23:59:59";
        // 2023 is not divisible by 4, so February ends on the 28th. Day numbers are checked
        // against the real month, not just against 31.
        QTest::newRow("29 February of a common year") << "2023-02-29"
                                                      << "";
        QTest::newRow("month 13") << "2024-13-01"
                                  << "";
        QTest::newRow("day 0") << "2024-01-00"
                               << "";
        QTest::newRow("year 0") << "0000-06-01"
                                << "";
        // Midnight has only one spelling, 00:00 of the day it begins; 24:00 is refused, and so is
        // a leap second further down.
        QTest::newRow("hour 24") << "2024-01-01T24:00"
                                 << "";
        QTest::newRow("minute 60") << "2024-01-01T10:60"
                                   << "";
        QTest::newRow("second 60") << "2024-01-01T10:00:60"
                                   << "";
        QTest::newRow("short year") << "24-01-01"
                                    << "";
        // The time may be left out as a whole, but once there is a T both hours and minutes must
        // follow.
        QTest::newRow("hour without minutes") << "2024-01-01T10"
                                              << "";
        QTest::newRow("space for T") << "2024-01-01 10:00"
                                     << "";
        QTest::newRow("slashes") << "2024/01/01"
                                 << "";
        // The whole text has to be used up. A valid moment followed by even one more character,
        // here a zone letter, is refused.
        QTest::newRow("trailing text") << "2024-01-01T10:00:00Z"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void dateTimeArgument() {
        QFETCH(QString, text);
        QFETCH(QString, parsed);
        const auto parts = cv::report::ParseDateTimeArgument(text.toStdString());
        // A refused text gives no value, which becomes an empty string to match the empty "parsed"
        // cells.
        QCOMPARE(parts ? PartsText(*parts) : QString(), parsed);
    }

    void goodArguments_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("at"); // empty: now
        QTest::addColumn<QString>("birth");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("lang"); // empty: system
        QTest::addColumn<bool>("json");
        // Pins the defaults: no moment and no language of its own, birth at the start of 2000, one
        // day, plain text.
        QTest::newRow("nothing") << QStringList{} << ""
                                 << "2000-01-01 00:00:00" << 1 << "" << false;
        QTest::newRow("all options") << QStringList{"--at",    "2024-03-15T07:09",
                                                    "--birth", "1980-06-30T12:00:30",
                                                    "--days",  "366",
                                                    "--lang",  "ru",
                                                    "--json"}
                                     << "2024-03-15 07:09:00"
                                     << "1980-06-30 12:00:30" << 366 << "ru" << true;
        // An option and its value may be joined by an equals sign or given as two arguments, with
        // the same result.
        QTest::newRow("equals forms")
            << QStringList{"--at=2024-03-15", "--days=7", "--lang=en"} << "2024-03-15 00:00:00"
            << "2000-01-01 00:00:00" << 7 << "en" << false;
        // The upper limit itself is allowed; badArguments_data() has 36601, the first number that
        // is not.
        QTest::newRow("largest --days") << QStringList{"--days", "36600"} << ""
                                        << "2000-01-01 00:00:00" << 36600 << "" << false;
        // The first day counts as one of the days: 31 days from 1 December end on 31 December
        // 9999, the last day there is. One more is refused in badArguments_data().
        QTest::newRow("range ending on the last day")
            << QStringList{"--at", "9999-12-01", "--days", "31"} << "9999-12-01 00:00:00"
            << "2000-01-01 00:00:00" << 31 << "" << false;
        // A repeated option is no error: the second value replaces the first.
        QTest::newRow("the later value wins") << QStringList{"--days", "3", "--days", "4"} << ""
                                              << "2000-01-01 00:00:00" << 4 << "" << false;
    }
    void goodArguments() {
        QFETCH(QStringList, args);
        const cv::report::ParseOutcome outcome = cv::report::ParseReportArguments(Args(args));
        // On failure this prints the parser's own error, which says more than a bare false.
        QVERIFY2(outcome.Ok(), outcome.Error.c_str());
        const cv::report::ReportOptions& o = outcome.Options;
        // The optional is opened only when it holds a value. An absent moment turns into an empty
        // string, like the "at" cells that stand for the present.
        QTEST(o.At ? PartsText(*o.At) : QString(), "at");
        QTEST(PartsText(o.Birth), "birth");
        QTEST(o.Days, "days");
        QTEST(o.Language ? QString(*o.Language == cv::TLanguage::Russian ? "ru" : "en") : QString(), "lang");
        QTEST(o.Json, "json");
    }

    void calendarArguments_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("meridians"); // bit i for meridian i, meridian 0 on the right
        QTest::addColumn<int>("alarm");         // -1: none
        // Without --meridian all twelve are chosen, so the mask is full, not empty.
        QTest::newRow("all meridians, no alarm") << QStringList{"--ics"} << "111111111111" << -1;
        // The bitset prints its highest bit first, so meridian 11 is the leftmost 1 and meridian 0
        // the rightmost.
        QTest::newRow("first and last meridian")
            << QStringList{"--ics", "--meridian", "0,11"} << "100000000001" << -1;
        // Naming a meridian twice sets the same bit twice and does no harm, and --ics may come
        // after the options that need it. An alarm of 0 is a real setting and differs from having
        // none.
        QTest::newRow("a meridian twice, alarm 0")
            << QStringList{"--meridian=5,5", "--ics", "--alarm=0"} << "000000100000" << 0;
        // 1440 minutes are 24 * 60, one full day, and the largest value allowed.
        QTest::newRow("longest alarm") << QStringList{"--ics", "--alarm", "1440"} << "111111111111" << 1440;
    }
    void calendarArguments() {
        QFETCH(QStringList, args);
        const cv::report::ParseOutcome outcome = cv::report::ParseReportArguments(Args(args));
        QVERIFY2(outcome.Ok(), outcome.Error.c_str());
        QVERIFY(outcome.Options.Ics);
        QTEST(QString::fromStdString(outcome.Options.Meridians.to_string()), "meridians");
        // -1 stands for "no alarm" in the table; 0 could not, because it is a valid number of
        // minutes.
        QTEST(outcome.Options.AlarmMinutes.value_or(-1), "alarm");
    }

    void badArguments_data() {
        QTest::addColumn<QStringList>("args");
        // The cell is a fragment of the error, not the whole of it, so the wording may change as
        // long as the faulty option or value is still named.
        QTest::addColumn<QString>("named"); // the error line must contain this
        QTest::newRow("impossible date") << QStringList{"--at", "2023-02-29"} << "2023-02-29";
        QTest::newRow("month 13") << QStringList{"--birth", "2000-13-01"} << "2000-13-01";
        // The same input as the row above, listed again because the error has to name the option
        // as well as the value.
        QTest::newRow("--birth named") << QStringList{"--birth", "2000-13-01"} << "--birth";
        QTest::newRow("days 0") << QStringList{"--days", "0"} << "--days";
        QTest::newRow("days negative") << QStringList{"--days", "-3"} << "-3";
        QTest::newRow("days too many") << QStringList{"--days", "36601"} << "36601";
        QTest::newRow("days not a number") << QStringList{"--days", "7x"} << "7x";
        // Day 32 counted from 1 December 9999 would be 1 January 10000. The fault lies in the
        // number of days, so --days is what the error names.
        QTest::newRow("days past year 9999") << QStringList{"--at", "9999-12-01", "--days", "32"} << "--days";
        QTest::newRow("unknown option") << QStringList{"--colour"} << "--colour";
        // The main program's birth date picker starts on 1 October 1752.
        QTest::newRow("birth before 1752-10-01")
            << QStringList{"--birth", "1752-09-30T23:59:59"} << "1752-10-01";
        QTest::newRow("moment in year 1") << QStringList{"--at", "0001-01-01"} << "--at";
        QTest::newRow("unknown short option") << QStringList{"-x"} << "-x";
        QTest::newRow("stray argument") << QStringList{"2024-01-01"} << "2024-01-01";
        // --at is the last argument, so nothing is left to be its value.
        QTest::newRow("missing value") << QStringList{"--json", "--at"} << "--at";
        // An argument that looks like an option is not swallowed as a value; otherwise a forgotten
        // date would silently switch off --json.
        QTest::newRow("option as value") << QStringList{"--at", "--json"} << "--json";
        QTest::newRow("language") << QStringList{"--lang", "de"} << "de";
        QTest::newRow("value on a flag") << QStringList{"--json=yes"} << "--json";
        // One number out of range spoils the list, and the error quotes the list as it was typed.
        // 12 is the first number too large, since meridians count from 0.
        QTest::newRow("meridian 12") << QStringList{"--ics", "--meridian", "3,12"} << "3,12";
        QTest::newRow("meridian list with a gap")
            << QStringList{"--ics", "--meridian", "3,,4"} << "--meridian";
        QTest::newRow("meridian negative") << QStringList{"--ics", "--meridian=-1"} << "--meridian";
        QTest::newRow("alarm over a day") << QStringList{"--ics", "--alarm", "1441"} << "1441";
        QTest::newRow("alarm not a number") << QStringList{"--ics", "--alarm", "5m"} << "5m";
        // The options that only shape the calendar are refused without --ics instead of being
        // ignored, and the error names the option that is lacking.
        QTest::newRow("alarm without --ics") << QStringList{"--alarm", "5"} << "--ics";
        QTest::newRow("meridian without --ics") << QStringList{"--meridian", "0"} << "--ics";
        QTest::newRow("calendar and JSON") << QStringList{"--ics", "--json"} << "--json";
        // Shown escaped, so that the error stays one line.
        QTest::newRow("a line break in a value") << QStringList{"--at", "2024-01-01\n--json"}
                                                 << "\"2024-01-01\\n--json\"";
        // Each control character is expected as a visible escape inside quotes: the tab as \t, the
        // byte 1 as \x01 and the carriage return as \r.
        QTest::newRow("control characters in a stray argument") << QStringList{QStringLiteral("a\tb\x01\r")}
                                                                << "\"a\\tb\\x01\\r\"";
    }
    void badArguments() {
        QFETCH(QStringList, args);
        QFETCH(QString, named);
        const cv::report::ParseOutcome outcome = cv::report::ParseReportArguments(Args(args));
        QVERIFY(!outcome.Ok());
        QVERIFY2(QString::fromStdString(outcome.Error).contains(named), outcome.Error.c_str());

        // The same arguments go through the whole program run, which must pass the parser's error
        // on unchanged. The clock is set to an ordinary day, so it gives no reason of its own to
        // refuse.
        const cv::report::RunResult run = cv::report::RunReport(
            Args(args), FixedEnvironment(cv::EncodeDateTime(2024, 3, 15), cv::TLanguage::English));
        QCOMPARE(run.ExitCode, cv::report::ExitBadArguments);
        // A refused command line leaves the output empty, so a caller that reads it never gets
        // half a report.
        QCOMPARE(QString::fromStdString(run.Out), QString());
        QCOMPARE(QString::fromStdString(run.Err), QString::fromStdString(outcome.Error) + "\n");
        // With the line break that the run adds, this makes the error exactly one line.
        QVERIFY(!outcome.Error.empty() && outcome.Error.find('\n') == std::string::npos);
    }

    void presentMomentNearTheEndOfTime() {
        // Without --at the range is checked against the clock.
        const auto late = FixedEnvironment(cv::EncodeDateTime(9999, 12, 30, 12), cv::TLanguage::English);
        // From 30 December three days would reach 1 January 10000. The parser sees only the
        // arguments and cannot know this, so the refusal has to come once the clock has been read.
        const cv::report::RunResult refused = cv::report::RunReport(Args({"--days", "3"}), late);
        QCOMPARE(refused.ExitCode, cv::report::ExitBadArguments);
        QVERIFY(refused.Out.empty());
        QVERIFY(QString::fromStdString(refused.Err).contains("--days"));
        // Two days end on 31 December and still fit, which shows that the limit is exact.
        QCOMPARE(cv::report::RunReport(Args({"--days", "2", "--json"}), late).ExitCode, cv::report::ExitOk);
    }

    void birthAfterTheReportedDate_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("note"); // empty: none
        // The note repeats both moments in full, with the seconds that the arguments left out.
        QTest::newRow("a child not yet born")
            << QStringList{"--at", "2024-03-15", "--birth", "2025-01-02T03:04"}
            << "birth date 2025-01-02T03:04:00 is after the reported date "
               "2024-03-15T00:00:00";
        // Nine days from 15 March run to the 23rd, so the birth on the 20th lies inside the range.
        // It is the first day that counts, and the note still appears.
        QTest::newRow("over many days")
            << QStringList{"--at", "2024-03-15", "--birth", "2024-03-20", "--days", "9"}
            << "after the first reported date";
        // Equal moments are not "after", so there is no note.
        QTest::newRow("born that very moment")
            << QStringList{"--at", "2024-03-15T10:00", "--birth", "2024-03-15T10:00"} << "";
        // The lower limit for a birth is itself accepted; badArguments_data() refuses the second
        // just before it.
        QTest::newRow("the earliest birth date")
            << QStringList{"--at", "2024-03-15", "--birth", "1752-10-01"} << "";
    }
    void birthAfterTheReportedDate() {
        QFETCH(QStringList, args);
        QFETCH(QString, note);
        const cv::report::RunResult run = cv::report::RunReport(
            Args(args), FixedEnvironment(cv::EncodeDateTime(2024, 3, 15), cv::TLanguage::English));
        // A late birth is only remarked on: the run succeeds and the report is written all the
        // same.
        QCOMPARE(run.ExitCode, cv::report::ExitOk);
        QVERIFY(QString::fromStdString(run.Out).contains(QStringLiteral("Lucky points:")));
        const QString err = QString::fromStdString(run.Err);
        if (note.isEmpty()) {
            QCOMPARE(err, QString());
        } else {
            // One line break, and that at the end, means the note is a single complete line. The
            // prefix lets a reader tell it from an error.
            QVERIFY2(err.startsWith(QStringLiteral("chronovital-report: note: ")) && err.contains(note) &&
                         err.count(u'\n') == 1 && err.endsWith(u'\n'),
                     qPrintable(err));
        }
    }

    void helpAndVersion_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("--help") << "--help";
        QTest::newRow("-h") << "-h";
    }
    void helpAndVersion() {
        QFETCH(QString, option);
        const auto environment = FixedEnvironment(cv::EncodeDateTime(2024, 3, 15), cv::TLanguage::English);
        const cv::report::RunResult help = cv::report::RunReport(Args({option}), environment);
        QCOMPARE(help.ExitCode, cv::report::ExitOk);
        // Every option has to be mentioned in the help text, so a new one belongs in this list
        // too. Inside the loop this name hides the fetched one.
        for (const char* option :
             {"--at", "--birth", "--days", "--lang", "--json", "--version", "--ics", "--meridian", "--alarm"})
            QVERIFY2(QString::fromStdString(help.Out).contains(option), option);
        QVERIFY(help.Err.empty());

        const cv::report::RunResult version = cv::report::RunReport(Args({"--version"}), environment);
        QCOMPARE(version.ExitCode, cv::report::ExitOk);
        // The literals are joined at compile time, which works only while LUMIVARA_VERSION is a
        // macro for a string literal.
        QCOMPARE(QString::fromStdString(version.Out),
                 QStringLiteral("chronovital-report " LUMIVARA_VERSION "\n"));
        // The check above would follow the macro wherever it goes. This one pins its value, so
        // raising the version means changing this line as well.
        QCOMPARE(QStringLiteral(LUMIVARA_VERSION), QStringLiteral("2.0.0.1"));
    }
};

// The clock and language come from FixedEnvironment() and no event loop is used, so no application
// object is created.
QTEST_APPLESS_MAIN(TestReportArguments)
#include "test_report_arguments.moc"
