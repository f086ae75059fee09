// The numbers chronovital-report prints, and the shape of its JSON and text output.

#include "tools/report/ReportRunner.h"
#include "tools/report/ReportWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Runs the whole report in-process and returns what it would print. A non-zero exit or any error
// text only logs a warning, and the text is returned as it is, so a failed run shows up in the
// caller's comparisons, with the reason in the test log.
QString Run(const QStringList& list) {
    std::vector<std::string> args;
    for (const QString& a : list)
        args.push_back(a.toStdString());
    // The clock and the default language are passed in as callables. Fixing both keeps the output
    // the same on any day and under any system language.
    const cv::report::ReportEnvironment environment{[] { return cv::EncodeDateTime(2024, 3, 15, 9, 30); },
                                                    [] { return cv::TLanguage::English; }};
    const cv::report::RunResult result = cv::report::RunReport(args, environment);
    if (result.ExitCode != cv::report::ExitOk || !result.Err.empty())
        qWarning("report failed: %s", result.Err.c_str());
    return QString::fromStdString(result.Out);
}

// Invalid JSON gives an empty object after a warning. Lookups on it then return defaults such as
// an empty array or 0, so the caller's size and value checks fail instead of crashing.
QJsonObject ParseJson(const QString& text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("invalid JSON at %d: %s", error.offset, qPrintable(error.errorString()));
    return document.object();
}

// The table row of meridian i: its columns are separated by two or more spaces.
QStringList TableRow(const QString& text, int i) {
    // A single space does not split, so a name such as "Lungs Meridian" stays in one column.
    static const QRegularExpression columnGap(QStringLiteral(" {2,}"));
    const QStringList lines = text.split(u'\n');
    // indexOf with a regular expression has to match a whole line, hence the leading " *" and the
    // closing ".*". Only the first table is found, so a report of several dates yields the rows of
    // its first date.
    const qsizetype heading = lines.indexOf(QRegularExpression(QStringLiteral(" *(#|№)  .*")));
    if (heading < 0)
        return {};
    // Trimming comes before the split, because the padding in front of the index would otherwise
    // become an empty first column. A row past the end reads as an empty string and gives a list
    // of one empty cell.
    return lines.value(heading + 1 + i).trimmed().split(columnGap);
}

// An output that keeps each write apart and can fail at a chosen one, as a full disk or a reader
// that has gone away would.
class TRecordingOutput final : public cv::report::TReportOutput {
public:
    // Holds accepted writes only. A refused one is not added, so after a failure the size still
    // equals FailAt.
    QList<QByteArray> Writes;
    // Counts attempts made after the failure, so a test can tell a run that stopped from one that
    // went on writing into a dead output.
    int WritesAfterFailure = 0;
    int FailAt = -1;      // the index of the write that fails; -1: none does
    bool FailFinish = false;
    std::string Why;      // Failure(): empty for a closed pipe
    bool Failed = false;

    // With FailAt = 3 the writes 0, 1 and 2 are kept, the fourth call sets Failed and returns
    // false, and each later call is only counted.
    bool Write(std::string_view text) override {
        // Has to come before the index check: Writes no longer grows after a failure, so a
        // repeated attempt would match FailAt again and go uncounted.
        if (Failed) {
            ++WritesAfterFailure;
            return false;
        }
        if (int(Writes.size()) == FailAt) {
            Failed = true;
            return false;
        }
        // The view need not end in a zero byte, so its length is passed on. QByteArray makes its
        // own copy, which stays valid after the writer reuses its buffer.
        Writes << QByteArray(text.data(), qsizetype(text.size()));
        return true;
    }
    // Reports failure for an earlier refused write as well as for a failing flush, and keeps the
    // state so that a write after a failed finish is also counted.
    bool Finish() override {
        Failed = Failed || FailFinish;
        return !Failed;
    }
    std::string Failure() const override { return Why; }
};

std::vector<std::string> Args(const QStringList& list) {
    std::vector<std::string> args;
    for (const QString& a : list)
        args.push_back(a.toStdString());
    return args;
}

// The same moment and language as in Run(), for tests that call RunReport themselves with their
// own outputs or need its exit code.
const cv::report::ReportEnvironment FixedEnvironment{[] { return cv::EncodeDateTime(2024, 3, 15, 9, 30); },
                                                     [] { return cv::TLanguage::English; }};

} // namespace

// Qt Test calls each private slot as a test. A slot ending in _data fills the rows for the slot of
// the same name, which then runs once per row and reads its values with QFETCH.
class TestReportOutput : public QObject {
    Q_OBJECT

private slots:
    void jsonWorkedExample() {
        // The start is compared as raw text because parsing would lose spacing, key order and the
        // spelling of numbers. The later checks work on the parsed values.
        const QString text = Run({"--at", "2000-01-01", "--json", "--lang", "en"});
        // The exact spelling and key order that scripts rely on.
        QVERIFY(text.startsWith(QStringLiteral(
            R"({"birth": "2000-01-01T00:00:00", "days": [)"
            "\n"
            R"( {"at": "2000-01-01T00:00:00", "minute": 0, "meridians": [)"
            "\n"
            R"(  {"index": 0, "code": "-P", "name": "Lungs Meridian", "amplitude": 1.8744808, "percent": 87, )"
            R"("zone": "50/50", "periods": [[688, 992], [687, 993], [565, 1115], [564, 1116], [356, 1324], )"
            R"([355, 1325], [199, 41], [198, 42]]},)"
            "\n")));
        // A peak that is touched at one minute only has equal ends, here 720 for 12:00. Thresholds
        // not reached keep their places as null, so a pair's position still tells which threshold
        // it belongs to.
        QVERIFY(text.contains(
            QStringLiteral(R"("periods": [[720, 720], null, null, null, null, null, null, null]})")));
        QVERIFY(text.contains(QStringLiteral("\n ], \"luckyPoints\": [")));

        const QJsonObject root = ParseJson(text);
        QCOMPARE(root.keys(), (QStringList{"birth", "days"}));
        const QJsonArray days = root.value("days").toArray();
        QCOMPARE(days.size(), 1);
        const QJsonObject day = days.at(0).toObject();
        // QJsonObject returns its keys sorted, so this list is alphabetical and says nothing about
        // the order in the text.
        QCOMPARE(day.keys(), (QStringList{"at", "luckyPoints", "meridians", "minute"}));
        const QJsonArray meridians = day.value("meridians").toArray();
        QCOMPARE(meridians.size(), 12);

        const QList<int> percents{87, 56, 25, 6, 0, 0, 0, 6, 24, 55, 86, 99};
        const QStringList amplitudes{"1.8744808", "1.5147927", "1.0171664", "0.5149403",
                                     "0.1426854", "0.0001474", "0.1255191", "0.4852071",
                                     "0.9828336", "1.4850599", "1.8573146", "1.9998527"};
        // The zone does not rise with the percentage: 99 is bad, 87 is 50/50, 56 is good, 25 is
        // 50/50 again and 6 is bad.
        const QStringList zones{"50/50", "good", "50/50", "bad",  "bad",   "bad",
                                "bad",   "bad",  "50/50", "good", "50/50", "bad"};
        // The model is computed directly for the same date, so the printed amplitudes and periods
        // are checked against full values and not only against the rounded figures above.
        const cv::report::DayReport model = cv::report::ComputeDay(
            cv::EncodeDateTime(2000, 1, 1), cv::DayAngle(cv::EncodeDateTime(2000, 1, 1)));
        for (int i = 0; i < 12; ++i) {
            const QJsonObject m = meridians.at(i).toObject();
            // The printed amplitude reads back to the model's float.
            QCOMPARE(static_cast<float>(m.value("amplitude").toDouble()),
                     model.Amplitudes.at(std::size_t(i)));
            QCOMPARE(m.value("index").toInt(), i);
            QCOMPARE(m.value("percent").toInt(), percents.at(i));
            QCOMPARE(m.value("zone").toString(), zones.at(i));
            // The worked example gives the amplitudes to seven decimals.
            QCOMPARE(QString::number(m.value("amplitude").toDouble(), 'f', 7), amplitudes.at(i));
            const QJsonArray periods = m.value("periods").toArray();
            QCOMPARE(periods.size(), 8);
            // A threshold never reached is null; a reached one is a (from, to) pair.
            const cv::TPeriodBounds& bounds = model.Periods.at(std::size_t(i));
            for (int pair = 0; pair < 8; ++pair) {
                // A default-constructed pair is the model's mark for a threshold that is not
                // reached.
                const cv::TPeriodPair expected = bounds.Pairs.at(std::size_t(pair));
                if (expected == cv::TPeriodPair{})
                    QVERIFY(periods.at(pair).isNull());
                else
                    QCOMPARE(periods.at(pair).toArray(), (QJsonArray{expected.From, expected.To}));
            }
        }
        // A lucky point joins two different meridians, and its percentage stays within 30 to 70,
        // both ends included.
        for (const QJsonValue point : day.value("luckyPoints").toArray()) {
            const QJsonObject p = point.toObject();
            QVERIFY(p.value("percent").toInt() >= 30 && p.value("percent").toInt() <= 70);
            QCOMPARE(p.value("dominant").toInt() != p.value("other").toInt(), true);
        }
    }

    // Minutes count from midnight and the time repeats them as a clock reading: 94 is 01:34 and
    // 203 is 03:23.
    void jsonLuckyPoints() {
        const QString text = Run({"--at", "2024-03-15T12:00", "--json"});
        QVERIFY(
            text.contains(QStringLiteral("\"luckyPoints\": [\n"
                                         R"(  {"dominant": 10, "other": 2, "minute": 94, "time": "01:34", )"
                                         R"("percent": 52},)"
                                         "\n"
                                         R"(  {"dominant": 11, "other": 2, "minute": 203, "time": "03:23", )"
                                         R"("percent": 66},)")));
        const QJsonArray points =
            ParseJson(text).value("days").toArray().at(0).toObject().value("luckyPoints").toArray();
        QCOMPARE(points.size(), 17);
        // By the clock; within a minute in scan order, one point per pair at most.
        int previous = -1;
        for (const QJsonValue value : points) {
            const QJsonObject p = value.toObject();
            // Packs the three sort keys into one number. Both indices are below 12, so dominant *
            // 12 + other stays under 144 and cannot spill into the next minute. For the first
            // point this is 94 * 144 + 10 * 12 + 2 = 13658.
            const int order =
                p.value("minute").toInt() * 144 + p.value("dominant").toInt() * 12 + p.value("other").toInt();
            // Strictly greater, so a repeated point fails as well as one out of order.
            QVERIFY(order > previous);
            previous = order;
            const int minute = p.value("minute").toInt();
            QCOMPARE(p.value("time").toString(), QString::asprintf("%02d:%02d", minute / 60, minute % 60));
        }
    }

    // The three dates cross a year end and keep the time of day. The minute drops the seconds, so
    // 10:30:45 gives 10 * 60 + 30 = 630. A birth date without a time is taken as midnight.
    void jsonConsecutiveDays() {
        const QString text =
            Run({"--at", "2023-12-30T10:30:45", "--days", "3", "--birth", "1990-07-04", "--json"});
        const QJsonObject root = ParseJson(text);
        QCOMPARE(root.value("birth").toString(), QStringLiteral("1990-07-04T00:00:00"));
        const QJsonArray days = root.value("days").toArray();
        QCOMPARE(days.size(), 3);
        const QStringList expected{"2023-12-30T10:30:45", "2023-12-31T10:30:45", "2024-01-01T10:30:45"};
        for (int k = 0; k < 3; ++k) {
            const QJsonObject day = days.at(k).toObject();
            QCOMPARE(day.value("at").toString(), expected.at(k));
            QCOMPARE(day.value("minute").toInt(), 630);
            QCOMPARE(day.value("meridians").toArray().size(), 12);
        }
        // Each day runs the model for its own date.
        QVERIFY(days.at(1).toObject().value("meridians") != days.at(2).toObject().value("meridians"));
    }

    // Only the name is translated. The code and the zone stay the same in each language so that
    // scripts can match them, while the Russian text table prints the zone as "плохо".
    void jsonFollowsTheLanguage() {
        const QJsonObject m = ParseJson(Run({"--at", "2000-01-01", "--json", "--lang", "ru"}))
                                  .value("days")
                                  .toArray()
                                  .at(0)
                                  .toObject()
                                  .value("meridians")
                                  .toArray()
                                  .at(3)
                                  .toObject();
        QCOMPARE(m.value("name").toString(), QStringLiteral("Меридиан Селезёнки-Поджелудочной железы"));
        QCOMPARE(m.value("code").toString(), QStringLiteral("-RP"));
        QCOMPARE(m.value("zone").toString(), QStringLiteral("bad"));
    }

    void floatText_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("worked example") << 1.8744808f << "1.8744808";
        QTest::newRow("near zero") << 0.0001474f << "0.0001474";
        QTest::newRow("two") << 2.0f << "2";
        QTest::newRow("zero") << 0.0f << "0";
        // In float arithmetic this sum rounds to the same value as 0.3f, so the short text is
        // enough to read it back.
        QTest::newRow("needs nine digits") << 0.1f + 0.2f << "0.3";
        // Small values switch to exponent form, with at least two exponent digits.
        QTest::newRow("tiny") << 1e-7f << "1e-07";
    }
    void floatText() {
        QFETCH(float, value);
        QFETCH(QString, text);
        const QString printed = QString::fromStdString(cv::report::FloatText(value));
        QCOMPARE(printed, text);
        // The text has to be short and still lossless: reading it back must give the same float,
        // not just a close one.
        QCOMPARE(printed.toFloat(), value);
    }

    void isoDateTime_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // A date is a count of days from 1899-12-30, with the time of day as the fraction.
        QTest::newRow("epoch") << 0.0 << "1899-12-30T00:00:00";
        // Before the epoch the fraction still counts forward from midnight: -1.25 is day -1,
        // 1899-12-29, plus a quarter of a day, 06:00. Plain subtraction would give 18:00 on the
        // 28th.
        QTest::newRow("before the epoch") << -1.25 << "1899-12-29T06:00:00";
        QTest::newRow("worked example") << cv::EncodeDateTime(2000, 1, 1) << "2000-01-01T00:00:00";
        // The year is padded to four digits.
        QTest::newRow("first year") << cv::EncodeDateTime(1, 1, 1, 1, 2, 3) << "0001-01-01T01:02:03";
        // The fraction is just below one day here, so rounding up would carry into the year 10000.
        QTest::newRow("last second") << cv::EncodeDateTime(9999, 12, 31, 23, 59, 59) << "9999-12-31T23:59:59";
    }
    void isoDateTime() {
        QFETCH(double, value);
        QTEST(QString::fromStdString(cv::report::IsoDateTime(value)), "text");
    }

    void textTable_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("meridian");
        QTest::addColumn<QStringList>("columns");
        // The periods come from the threshold pairs of the same row in the JSON example. The pairs
        // 564–1116 and 356–1324 bound two stretches: 356 to 564 is 05:56–09:24, and 1116 to 1324
        // is 18:36–22:04.
        QTest::newRow("en, both good slopes")
            << "en" << 0 << QStringList{"0",  "-P",    "Lungs Meridian",          "1.8744808",
                                        "87", "50/50", "05:56–09:24, 18:36–22:04"};
        QTest::newRow("en, never good")
            << "en" << 5
            << QStringList{"5", "+IG", "Small Intestine Meridian", "0.0001474", "0", "bad", "none"};
        // Six columns are given here, without the good periods, so textTable() drops that cell
        // from the printed row before comparing.
        QTest::newRow("ru, Cyrillic letters only")
            << "ru" << 3 << QStringList{"3",         "-RP", "Меридиан Селезёнки-Поджелудочной железы",
                                        "0.5149403", "6",   "плохо"};
        QTest::newRow("ru, good zone")
            << "ru" << 1
            << QStringList{"1", "+GI", "Меридиан Толстого кишечника", "1.5147927", "56", "хорошо"};
    }
    void textTable() {
        QFETCH(QString, lang);
        QFETCH(int, meridian);
        QFETCH(QStringList, columns);
        const QString text = Run({"--at", "2000-01-01", "--lang", lang});
        // The newlines on both sides require the date to stand on a line of its own.
        QVERIFY(text.contains(QStringLiteral("\n2000-01-01 00:00\n")));
        QStringList row = TableRow(text, meridian);
        // The good-period column is compared where it is given.
        if (columns.size() == 6 && row.size() == 7)
            row.removeLast();
        QCOMPARE(row, columns);
    }

    // QString holds each of these Cyrillic letters as one unit, so its indices are letter
    // positions. Padding counted in UTF-8 bytes would shift each row by the length of its name.
    void textColumnsLineUp() {
        // Russian names are two bytes a letter; the columns are aligned by letters.
        const QStringList lines = Run({"--at", "2000-01-01", "--lang", "ru"}).split(u'\n');
        const qsizetype heading = lines.indexOf(QRegularExpression(QStringLiteral(" *№  .*")));
        QVERIFY(heading >= 0);
        const qsizetype amplitudeColumn = lines.at(heading).indexOf(QStringLiteral("Амплитуда"));
        // Also keeps the index amplitudeColumn - 1 below from going negative.
        QVERIFY(amplitudeColumn > 0);
        for (int i = 0; i < 12; ++i) {
            const QString& line = lines.at(heading + 1 + i);
            // A digit right under the heading's first letter with a space before it means that the
            // column starts exactly there, neither earlier nor later.
            QVERIFY2(line.at(amplitudeColumn - 1) == u' ' && line.at(amplitudeColumn).isDigit(),
                     qPrintable(line));
        }
    }

    void textLuckyPoints() {
        // By the clock; the moment in the good zones of both +GI and -RP is listed once, naming both
        // rows, where the model gives it once in each meridian's row.
        const QString english = Run({"--at", "2024-03-15", "--lang", "en"});
        QVERIFY(english.contains(
            QStringLiteral("Lucky points:\n  01:34  +VB Gall Bladder Meridian / +E Stomach Meridian  52%\n"
                           "  03:23  -F Liver Meridian / +E Stomach Meridian  66%\n")));
        QVERIFY(english.contains(QStringLiteral(
            "  08:57  -P Lungs Meridian / -C Cardiac Meridian  33%\n"
            "  09:00  +GI Large Intestine Meridian / -RP Spleen and Pancreas Meridian  54%  (in both rows)\n"
            "  10:46")));
        // The mirrored entry for 09:00 must be gone, since the merged line already names both
        // meridians.
        QVERIFY(!english.contains(QStringLiteral("09:00  -RP")));
        const QString russian = Run({"--at", "2024-03-15", "--lang", "ru"});
        QVERIFY(russian.contains(QStringLiteral(
            "  07:09  -P Меридиан Лёгких / -RP Меридиан Селезёнки-Поджелудочной железы  54%\n")));
        QVERIFY(russian.contains(QStringLiteral("54%  (в обеих строках)\n")));

        // Over a year of dates: times never go back, no moment names the same two meridians twice,
        // and the good periods of each row start in order.
        const QStringList lines =
            Run({"--at", "2024-01-01T12:00", "--days", "366", "--lang", "en"}).split(u'\n');
        // Captures the time and the two meridian codes. Each code is the first word of its half,
        // before and after the slash, and the names between are skipped.
        static const QRegularExpression point(QStringLiteral("^  (\\d\\d:\\d\\d)  (\\S+) .* / (\\S+) "));
        QString previous;
        QSet<QString> pairs;
        int both = 0;
        for (const QString& line : lines) {
            // Each date starts its own list, so the time falls back and the same pair may return.
            // Without this reset the second date would fail both checks.
            if (line.startsWith(QStringLiteral("Lucky points:"))) {
                previous.clear();
                pairs.clear();
                continue;
            }
            const QRegularExpressionMatch m = point.match(line);
            if (!m.hasMatch())
                continue;
            // Zero-padded HH:MM strings sort like times. Equal times are allowed, because
            // different pairs can share a minute.
            QVERIFY2(m.captured(1) >= previous, qPrintable(line));
            previous = m.captured(1);
            QStringList codes{m.captured(2), m.captured(3)};
            // Sorting makes A / B and B / A the same key, so a mirrored repeat is caught too.
            codes.sort();
            const QString key = m.captured(1) + codes.join(u' ');
            QVERIFY2(!pairs.contains(key), qPrintable(line));
            pairs.insert(key);
            both += line.endsWith(QStringLiteral("(in both rows)"));
        }
        // At least one merged line has to occur in the year, which shows that the merging was
        // exercised.
        QVERIFY(both > 0);
        // A date a month is enough for the periods.
        for (int day = 0; day < 366; day += 30) {
            const QString text =
                Run({"--at", QDate(2024, 1, 1).addDays(day).toString(Qt::ISODate), "--lang", "en"});
            for (int i = 0; i < 12; ++i) {
                // Column 6 holds the good periods. A missing row gives an empty string here, which
                // fails the comparison below because it is not greater than the empty start value.
                const QString periods = TableRow(text, i).value(6);
                if (periods == QLatin1String("none"))
                    continue;
                QString last;
                for (const QString& period : periods.split(QStringLiteral(", "))) {
                    // The first five characters are the start time, so "05:56–09:24, 18:36–22:04"
                    // compares "05:56" with the empty string and then "18:36" with "05:56".
                    QVERIFY2(period.left(5) > last, qPrintable(periods));
                    last = period.left(5);
                }
            }
        }
    }

    // The Russian report names the meridians in Cyrillic letters only, as the main window does.
    void russianNamesHaveNoLatinLetters() {
        const QString text = Run({"--at", "2024-03-15", "--lang", "ru"});
        // Looks for a Latin letter directly beside a Cyrillic one, as a look-alike inside a word
        // would be. Codes such as -RP are Latin but set apart by spaces, so they pass.
        static const QRegularExpression latinInWord(QStringLiteral("\\p{Cyrillic}[A-Za-z]|[A-Za-z]\\p{Cyrillic}"));
        QVERIFY2(!text.contains(latinInWord), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Меридиан Мочевого пузыря")));
        QVERIFY(text.contains(QStringLiteral("Меридиан Тройного обогревателя")));
        QVERIFY(!text.contains(QStringLiteral("Тройничн")));
    }

    // Starts a minute before midnight and crosses the leap day, so the steps have to follow the
    // calendar and leave the time alone.
    void textOneHeadingPerDay() {
        const QString text = Run({"--at", "2024-02-28T23:59", "--days", "3"});
        for (const char* heading : {"\n2024-02-28 23:59\n", "\n2024-02-29 23:59\n", "\n2024-03-01 23:59\n"})
            QVERIFY2(text.contains(QString::fromUtf8(heading)), heading);
        QCOMPARE(text.count(QStringLiteral("Lucky points:")), 3);
    }

    void eachDateIsWrittenAsItIsComputed_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("dateMark"); // what each date's text holds once
        QTest::newRow("json") << QStringList{"--at", "2024-02-20T08:15", "--days", "25", "--json"}
                              << QStringLiteral("\"at\": ");
        QTest::newRow("text") << QStringList{"--at", "2024-02-20T08:15", "--days", "25", "--lang", "ru"}
                              << QStringLiteral("Точки удачи:");
    }
    void eachDateIsWrittenAsItIsComputed() {
        QFETCH(QStringList, args);
        QFETCH(QString, dateMark);
        // Reports and errors go to separate recorders, so a message mixed into the report would be
        // noticed.
        TRecordingOutput out;
        TRecordingOutput err;
        QCOMPARE(cv::report::RunReport(Args(args), FixedEnvironment, out, err), cv::report::ExitOk);
        QVERIFY(err.Writes.isEmpty());
        // The opening, one write per date, the close: no write holds more than one date, so the
        // memory a run needs does not grow with --days.
        QVERIFY(out.Writes.size() >= 25);
        // Sums the marks over all writes. With at most one in each, a total of 25 means that 25
        // separate writes carried a date.
        int dates = 0;
        for (const QByteArray& piece : std::as_const(out.Writes)) {
            const int marks = int(QString::fromUtf8(piece).count(dateMark));
            QVERIFY2(marks <= 1, piece.left(200).constData());
            dates += marks;
        }
        QCOMPARE(dates, 25);
        // Together they are the report the collected run gives.
        QCOMPARE(out.Writes.join(), QByteArray::fromStdString(cv::report::RunReport(Args(args), FixedEnvironment).Out));
    }

    void aFailedWriteEndsTheRun_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("failAt");
        QTest::addColumn<bool>("failFinish");
        QTest::addColumn<QString>("why");
        QTest::addColumn<int>("writtenBefore");
        const QStringList days{"--at", "2024-02-20", "--days", "20"};
        QTest::newRow("a full disk at the opening") << days << 0 << false << "No space left on device" << 0;
        // Write 0 is the opening and 1 and 2 are the first two dates, so the write with index 3 is
        // the third date and three writes were accepted before it.
        QTest::newRow("a full disk at the third date") << days << 3 << false << "No space left on device" << 3;
        // All writes succeed here: the opening, 20 dates and the close make 22. Only Finish()
        // fails, so the run has to check its result too.
        QTest::newRow("a full disk when the rest is flushed") << days << -1 << true << "Input/output error" << 22;
        QTest::newRow("a closed pipe at the third date") << days << 3 << false << "" << 3;
        QTest::newRow("a closed pipe under --json") << (days + QStringList{"--json"}) << 5 << false << "" << 5;
        QTest::newRow("the help to a full disk") << QStringList{"--help"} << 0 << false << "No space left on device"
                                                 << 0;
        // The single write is accepted and the error appears at Finish(), which must still change
        // the exit code.
        QTest::newRow("the version to a closed pipe") << QStringList{"--version"} << -1 << true << "" << 1;
    }
    void aFailedWriteEndsTheRun() {
        QFETCH(QStringList, args);
        QFETCH(int, failAt);
        QFETCH(bool, failFinish);
        QFETCH(QString, why);
        QFETCH(int, writtenBefore);
        TRecordingOutput out;
        out.FailAt = failAt;
        out.FailFinish = failFinish;
        out.Why = why.toStdString();
        TRecordingOutput err;

        // A closed pipe gives the same exit code as a full disk. The two differ only in whether a
        // message is written.
        QCOMPARE(cv::report::RunReport(Args(args), FixedEnvironment, out, err), cv::report::ExitWriteFailed);

        // Nothing more is tried once a write has failed.
        QCOMPARE(out.Writes.size(), writtenBefore);
        QCOMPARE(out.WritesAfterFailure, 0);
        // An empty reason stands for a reader that closed the pipe, and the run then ends without
        // a message. Any other reason is passed on in the error text.
        if (why.isEmpty()) {
            QCOMPARE(err.Writes, QList<QByteArray>());
        } else {
            QCOMPARE(err.Writes.join(),
                     QByteArray("chronovital-report: cannot write the output: " + why.toUtf8() + "\n"));
        }
    }

    void defaultLanguageAndMoment() {
        // Neither --at nor --lang is given, so both the moment and the language have to come from
        // the environment.
        std::vector<std::string> args{"--json"};
        // The half second is dropped, not rounded: the report shows 09:30:12, and the minute is 9
        // * 60 + 30 = 570.
        const cv::TDateTime now = cv::EncodeDateTime(2024, 3, 15, 9, 30, 12, 500);
        // The inner callables copy the moment and the language, so only the language differs
        // between the two runs.
        const auto run = [&](cv::TLanguage language) {
            return cv::report::RunReport(args, {[now] { return now; }, [language] { return language; }});
        };
        const QJsonObject russian = ParseJson(QString::fromStdString(run(cv::TLanguage::Russian).Out));
        const QJsonObject day = russian.value("days").toArray().at(0).toObject();
        QCOMPARE(day.value("at").toString(), QStringLiteral("2024-03-15T09:30:12"));
        QCOMPARE(day.value("minute").toInt(), 570);
        QCOMPARE(day.value("meridians").toArray().at(0).toObject().value("name").toString(),
                 QStringLiteral("Меридиан Лёгких"));
        const QJsonObject english = ParseJson(QString::fromStdString(run(cv::TLanguage::English).Out));
        QCOMPARE(english.value("days")
                     .toArray()
                     .at(0)
                     .toObject()
                     .value("meridians")
                     .toArray()
                     .at(0)
                     .toObject()
                     .value("name")
                     .toString(),
                 QStringLiteral("Lungs Meridian"));
    }
};

// Runs the tests without creating a Qt application object, which none of them needs. The moc
// output is included after it because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_APPLESS_MAIN(TestReportOutput)
#include "test_report_output.moc"
