// The iCalendar text: escaping, folding, line ends, and names that stay the same.

#include "model/Calendar.h"

#include <QtTest>

namespace {

// A Russian text of well over 75 octets (two a letter), with every character TEXT escapes.
const std::string LongRussian = "Ни ветер, ни засуха Вам не грозят!\rБеритесь за реализацию любой работы,\r\n"
                                "которая на требует Злости; путь: C:\\Дом\n";

// Splits at CR LF alone, so a bare LF would stay inside a line and spoil the comparison. A text
// that ends in CR LF gives an empty last entry.
QStringList PhysicalLines(const std::string& text) {
    return QString::fromUtf8(text).split(QStringLiteral("\r\n"));
}

} // namespace

class TestCalendar : public QObject {
    Q_OBJECT

private slots:
    void escapesText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("escaped");
        QTest::newRow("plain") << QByteArray("Good zone: Lungs") << QByteArray("Good zone: Lungs");
        // In the text itself a,b;c\d becomes a\,b\;c\\d; the source shows twice as many
        // backslashes because of the string literals.
        QTest::newRow("comma, semicolon, backslash")
            << QByteArray("a,b;c\\d") << QByteArray("a\\,b\\;c\\\\d");
        // CR LF is one break: the row expects a single \n between two and three, where replacing
        // character by character would give two.
        QTest::newRow("line breaks of three kinds")
            << QByteArray("one\rtwo\r\nthree\nfour") << QByteArray("one\\ntwo\\nthree\\nfour");
        QTest::newRow("control characters left out, tab kept")
            << QByteArray("a\x01\tb\x7f") << QByteArray("a\tb");
        QTest::newRow("UTF-8 unchanged")
            << QByteArray("Хорошая зона: Лёгкие") << QByteArray("Хорошая зона: Лёгкие");
    }
    void escapesText() {
        QFETCH(QByteArray, text);
        QTEST(QByteArray::fromStdString(cv::CalendarText(text.toStdString())), "escaped");
    }

    void foldsAt75Octets_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("physicalLines");
        // The limit counts octets without the line end, so exactly 75 still fit.
        QTest::newRow("75 octets: one line") << QByteArray(75, 'x') << 1;
        QTest::newRow("76 octets: two lines") << QByteArray(76, 'x') << 2;
        // A continuation line starts with a space that counts towards its 75 octets and leaves
        // room for 74: 75 + 74 = 149. One octet more needs a third line.
        QTest::newRow("75 and 74 more: two lines") << QByteArray(149, 'x') << 2;
        QTest::newRow("one more: three lines") << QByteArray(150, 'x') << 3;
        // 74 ASCII octets, then two-octet letters: the fold may not cut the letter at octet 75.
        QTest::newRow("a letter across octet 75") << QByteArray(74, 'x') + QByteArray("ЖЖ") << 2;
        // Escaped first and folded afterwards, as the added backslashes take up room too.
        QTest::newRow("Russian description")
            << QByteArray::fromStdString("DESCRIPTION:" + cv::CalendarText(LongRussian)) << 3;
    }
    void foldsAt75Octets() {
        QFETCH(QByteArray, line);
        const std::string folded = cv::FoldedLine(line.toStdString());
        QVERIFY(folded.ends_with("\r\n"));
        // Split at LF alone so that the CR stays at the end of each piece, where the loop can
        // check it.
        QByteArrayList lines = QByteArray::fromStdString(folded).split('\n');
        // Checks and removes the empty piece after the final LF; it must be gone before the lines
        // are counted.
        QCOMPARE(lines.takeLast(), QByteArray());
        QTEST(static_cast<int>(lines.size()), "physicalLines");
        for (int k = 0; k < lines.size(); ++k) {
            const QByteArray& l = lines[k];
            QVERIFY2(l.endsWith('\r') && l.count('\r') == 1, l.constData());
            // The - 1 takes off the CR, which is not part of the 75 octets.
            QVERIFY2(l.size() - 1 <= 75, l.constData());
            // Works both ways: continuation lines must begin with a space and the first line must
            // not.
            QCOMPARE(k > 0, l.startsWith(' '));
            // Each physical line is whole UTF-8 by itself.
            QVERIFY2(QString::fromUtf8(l).toUtf8() == l && !l.contains("\xef\xbf\xbd"), l.constData());
        }
        // Unfolding (removing each CR LF and the space after it) gives the line back.
        QByteArray unfolded = QByteArray::fromStdString(folded);
        // The final line end has no space after it, so the replacement below would leave it in
        // place.
        unfolded.chop(2);
        QCOMPARE(unfolded.replace("\r\n ", ""), line);
    }

    void writesAnEvent() {
        cv::TCalendarEvent event;
        event.Uid = "0123@lumivara";
        // The second member decides how the time is written: true gives DTSTART a Z at the end,
        // false leaves DTEND without one.
        event.Start = {cv::EncodeDateTime(2024, 3, 31, 0, 56), true};
        event.End = cv::TCalendarTime{cv::EncodeDateTime(2024, 3, 31, 4, 5), false};
        event.Summary = "Хорошая зона: Меридиан Легких";
        event.Description = LongRussian;
        event.AlarmMinutes = 15;
        // The moment passed along with the event ends up in DTSTAMP, as 20240301T090807Z.
        const std::string text = cv::CalendarOpening("-//Test//EN") +
                                 cv::CalendarEventText(event, cv::EncodeDateTime(2024, 3, 1, 9, 8, 7)) +
                                 cv::CalendarClosing();
        QVERIFY(text.ends_with("\r\n"));
        // As many LFs as CR LF pairs means that no LF stands alone, including those from the
        // breaks in the description.
        QCOMPARE(QByteArray::fromStdString(text).count('\n'), QByteArray::fromStdString(text).count("\r\n"));
        const QStringList lines = PhysicalLines(text);
        QCOMPARE(lines.mid(0, 4),
                 (QStringList{"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Test//EN", "CALSCALE:GREGORIAN"}));
        // Looks for whole lines, so a folded or altered one is not found. The description is left
        // out of the list because it is long enough to be folded.
        for (const char* expected :
             {"BEGIN:VEVENT", "UID:0123@lumivara", "DTSTAMP:20240301T090807Z", "DTSTART:20240331T005600Z",
              "DTEND:20240331T040500", "SUMMARY:Хорошая зона: Меридиан Легких", "BEGIN:VALARM",
              "ACTION:DISPLAY", "TRIGGER:-PT15M", "END:VALARM", "END:VEVENT", "END:VCALENDAR"})
            QVERIFY2(lines.contains(expected), qPrintable(expected));
        // contains() says nothing about order; these two checks place the alarm inside the event.
        QVERIFY(lines.indexOf("BEGIN:VALARM") < lines.indexOf("END:VALARM"));
        QVERIFY(lines.indexOf("END:VALARM") < lines.indexOf("END:VEVENT"));

        // The same event without its two optional parts must lose the lines that belong to them
        // and not write empty ones.
        event.End.reset();
        event.AlarmMinutes.reset();
        const QStringList moment = PhysicalLines(cv::CalendarEventText(event, 0.0));
        QVERIFY(!moment.join('\n').contains("DTEND"));
        QVERIFY(!moment.join('\n').contains("VALARM"));
    }

    // Same event, same UID, whatever dates the export covered (the clipped start does not count);
    // every part that tells events apart changes it.
    void namesEventsStably() {
        const cv::TDateTime birth = cv::EncodeDateTime(1985, 6, 2);
        // A zone clipped at midnight: it started at 22:40 on 1 January, but the export begins on 2
        // January, so Start is 00:00 while FullStart keeps the true beginning.
        const cv::TDayEvent zone{cv::TDayEventKind::GoodZone,
                                 10,
                                 -1,
                                 cv::EncodeDateTime(2024, 1, 2),
                                 cv::EncodeDateTime(2024, 1, 2, 1, 30),
                                 cv::EncodeDateTime(2024, 1, 1, 22, 40),
                                 2,
                                 0};
        const std::string uid = cv::DayEventUid(zone, birth);
        QVERIFY(uid.ends_with("@lumivara"));
        cv::TDayEvent unclipped = zone;
        unclipped.Start = unclipped.FullStart;
        // Start now equals FullStart, as in an export that covers the evening before, and the name
        // must stay the same.
        QCOMPARE(cv::DayEventUid(unclipped, birth), uid);

        cv::TDayEvent point = zone;
        point.Kind = cv::TDayEventKind::LuckyPoint;
        cv::TDayEvent otherMeridian = zone;
        otherMeridian.Meridian = 9;
        cv::TDayEvent otherPartner = point;
        otherPartner.Other = 3;
        cv::TDayEvent later = zone;
        // A single minute in the true start is enough to make another event.
        later.FullStart = cv::IncMinute(zone.FullStart, 1);
        for (const cv::TDayEvent& different : {point, otherMeridian, otherPartner, later})
            QVERIFY(cv::DayEventUid(different, birth) != uid);
        // The birth date goes into the name too, so the same zone for someone born a day later is
        // a different event.
        QVERIFY(cv::DayEventUid(zone, cv::IncDay(birth, 1)) != uid);
    }
};

QTEST_APPLESS_MAIN(TestCalendar)
#include "test_calendar.moc"
