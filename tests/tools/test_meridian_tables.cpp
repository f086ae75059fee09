// The built-in meridian tables: their texts, and their helpers.

#include "model/ActivityModel.h"
#include "model/MeridianTables.h"

#include <QtTest>

#include <stdexcept>

namespace {

// The length is passed explicitly because a string_view need not end in a zero byte. The copy also
// gives QCOMPARE a type it can print when a comparison fails.
QByteArray Bytes(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Runs the splitter under test and copies each piece, so the lines can be compared as a list and
// do not depend on the text they were cut from.
QList<QByteArray> SplitBytes(std::string_view text) {
    QList<QByteArray> lines;
    for (const std::string_view line : cv::SplitAdviceText(text))
        lines.append(Bytes(line));
    return lines;
}

// Works byte by byte, which is sound for UTF-8: every byte of a Cyrillic letter is 0x80 or above
// and never falls into the ASCII ranges. What remains are Latin letters, including those that look
// just like Cyrillic ones.
QByteArray AsciiLetters(std::string_view text) {
    QByteArray letters;
    for (const char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            letters.append(c);
    return letters;
}

} // namespace

// The tests read the SaverMeridians rows directly and also go through MeridianName(),
// MonthAbbreviation() and SplitAdviceText(), so the data and the helpers are held to the same
// expectations. Meridians are numbered from 0 to 11 throughout, months from 1 to 12.
class TestMeridianTables : public QObject {
    Q_OBJECT

private slots:
    void adviceTextsHaveThreeLines_data() {
        QTest::addColumn<int>("meridian");
        // One row per meridian, so a failure names the meridian and the others are still checked.
        for (int i = 0; i < 12; ++i)
            QTest::addRow("meridian %d", i) << i;
    }
    void adviceTextsHaveThreeLines() {
        QFETCH(int, meridian);
        const cv::SaverMeridianRow& row = cv::SaverMeridians[static_cast<std::size_t>(meridian)];
        for (const std::string_view text : {row.AdviceTextRu, row.AdviceTextEn}) {
            const QList<QByteArray> lines = SplitBytes(text);
            // A failed QCOMPARE leaves the test function at once, so the loop below runs only on a
            // text that has its three lines.
            QCOMPARE(lines.size(), 3);
            for (const QByteArray& line : lines) {
                QVERIFY(!line.isEmpty());
                // Lines are separated by a carriage return. A line feed does not split, so one
                // typed by mistake would stay inside a line and is caught here.
                QVERIFY(!line.contains('\n'));
            }
        }
    }

    // Six of the twelve meridians, with the first and last among them. Peak hours go up by two
    // from 2 and wrap at midnight: meridian 5 gives 2 * 5 + 2 = 12, and meridian 11 gives 24,
    // which is written as 0.
    void rows_data() {
        QTest::addColumn<int>("meridian");
        QTest::addColumn<int>("peakHour");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QByteArray>("nameEn");
        QTest::addColumn<QByteArray>("adviceLineEn");
        QTest::newRow("lungs") << 0 << 2 << 205 << 205 << 205 << QByteArray("-P")
                               << QByteArray("Lungs Meridian") << QByteArray("Rest with intellectual pursuits");
        QTest::newRow("spleen") << 3 << 8 << 255 << 204 << 51 << QByteArray("-RP")
                                << QByteArray("Spleen and Pancreas Meridian")
                                << QByteArray("Study theory");
        QTest::newRow("small intestine")
            << 5 << 12 << 255 << 15 << 15 << QByteArray("+IG") << QByteArray("Small Intestine Meridian")
            << QByteArray("Enjoy sports and active games");
        QTest::newRow("bladder") << 6 << 14 << 255 << 0 << 204 << QByteArray("+V")
                                 << QByteArray("Bladder Meridian")
                                 << QByteArray("Do physical work");
        QTest::newRow("triple heater")
            << 9 << 20 << 0 << 255 << 255 << QByteArray("+TR") << QByteArray("Triple Heater Meridian")
            << QByteArray("Put your practical experience to use");
        QTest::newRow("liver") << 11 << 0 << 153 << 204 << 153 << QByteArray("-F")
                               << QByteArray("Liver Meridian")
                               << QByteArray("Develop your mind");
    }
    void rows() {
        QFETCH(int, meridian);
        const cv::SaverMeridianRow& row = cv::SaverMeridians[static_cast<std::size_t>(meridian)];
        // QTEST compares a value with the column of that name in the current row, so the expected
        // values need no QFETCH.
        QTEST(row.PeakHour, "peakHour");
        QTEST(row.Red, "red");
        QTEST(row.Green, "green");
        QTEST(row.Blue, "blue");
        QTEST(Bytes(row.Code), "code");
        QTEST(Bytes(row.NameEn), "nameEn");
        // Checked against the same column as the table field above, so the lookup and the table
        // cannot drift apart.
        QTEST(Bytes(cv::MeridianName(meridian, cv::TLanguage::English)), "nameEn");
        QTEST(Bytes(row.AdviceLineEn), "adviceLineEn");
    }

    // The peak hours are kept in two places, this table and the model. All entries are compared,
    // so changing one without the other fails here.
    void peakHoursAgreeWithModel() {
        for (std::size_t i = 0; i < cv::SaverMeridians.size(); ++i)
            QCOMPARE(cv::SaverMeridians[i].PeakHour, cv::PeakHours[i]);
    }

    void russianNames() {
        QCOMPARE(Bytes(cv::MeridianName(0, cv::TLanguage::Russian)), QByteArray("Меридиан Легких"));
        QCOMPARE(Bytes(cv::MeridianName(11, cv::TLanguage::Russian)), QByteArray("Меридиан Печени"));
        // "Ce" and "M" are Latin letters inside Russian words: the bytes after them are Cyrillic.
        QVERIFY(Bytes(cv::MeridianName(3, cv::TLanguage::Russian)).contains("Ce\xd0\xbb\xd0\xb5\xd0\xb7"));
        QVERIFY(Bytes(cv::MeridianName(6, cv::TLanguage::Russian)).contains("M\xd0\xbe\xd1\x87"));
    }

    void latinLettersInRussianTexts_data() {
        QTest::addColumn<int>("meridian");
        QTest::addColumn<QByteArray>("latin");
        // Only meridians 3 and 6 are expected to hold Latin letters, and only in their names. For
        // the rest the expected text is empty.
        for (int i = 0; i < 12; ++i)
            QTest::addRow("meridian %d", i) << i << QByteArray(i == 3 ? "Ce" : i == 6 ? "M" : "");
    }
    void latinLettersInRussianTexts() {
        QFETCH(int, meridian);
        QFETCH(QByteArray, latin);
        const cv::SaverMeridianRow& row = cv::SaverMeridians[static_cast<std::size_t>(meridian)];
        // Letters are collected in order over the whole name, so one more Latin look-alike
        // anywhere would lengthen the result and fail.
        QCOMPARE(AsciiLetters(row.NameRu), latin);
        QCOMPARE(AsciiLetters(row.AdviceLineRu), QByteArray());
        QCOMPARE(AsciiLetters(row.AdviceTextRu), QByteArray());
    }

    // The English texts are written as English is: an apostrophe, not a grave accent.
    void apostrophes() {
        // Every English line and text is searched, while the check after the loop pins one whole
        // line in which the apostrophe occurs.
        for (const cv::SaverMeridianRow& row : cv::SaverMeridians)
            for (const std::string_view text : {row.AdviceLineEn, row.AdviceTextEn})
                QVERIFY2(!Bytes(text).contains('`'), text.data());
        QCOMPARE(SplitBytes(cv::SaverMeridians[11].AdviceTextEn).at(2),
                 QByteArray("It's easy to keep your emotions in check now!"));
    }

    // Lines that, taken at their word, would have told a reader to ignore spoiled food or any
    // weather, or that had a misspelling, say the same thing safely.
    void softenedAndMendedLines_data() {
        QTest::addColumn<int>("meridian");
        QTest::addColumn<bool>("russian");
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("stomach ru") << 2 << true << 1 << QByteArray("но свежесть продуктов проверяйте всегда.");
        QTest::newRow("stomach en") << 2 << false << 1 << QByteArray("but always make sure it is fresh.");
        QTest::newRow("small intestine ru") << 5 << true << 1 << QByteArray("Жару и холод Вы переносите легче.");
        QTest::newRow("gall bladder ru") << 10 << true << 0 << QByteArray("Ветер и сушь Вы переносите легче.");
        QTest::newRow("liver ru") << 11 << true << 2 << QByteArray("которая не требует злости!");
        QTest::newRow("liver en") << 11 << false << 0 << QByteArray("Take on any work that needs no anger!");
    }
    void softenedAndMendedLines() {
        QFETCH(int, meridian);
        QFETCH(bool, russian);
        QFETCH(int, line);
        const cv::SaverMeridianRow& row = cv::SaverMeridians[static_cast<std::size_t>(meridian)];
        // at() needs an index that exists, which holds as long as each text has the three lines
        // that adviceTextsHaveThreeLines() asks for.
        QTEST(SplitBytes(russian ? row.AdviceTextRu : row.AdviceTextEn).at(line), "text");
    }

    void sharedEnglishTexts() {
        const auto& m = cv::SaverMeridians;
        // Meridians 4 and 5 share one English text, as do 6 and 7, so an edit to one has to be
        // made to its partner too. The Russian texts of 4 and 5 do differ, which is why the next
        // check but one asks for inequality.
        QCOMPARE(Bytes(m[4].AdviceTextEn), Bytes(m[5].AdviceTextEn));
        QCOMPARE(Bytes(m[6].AdviceTextEn), Bytes(m[7].AdviceTextEn));
        QVERIFY(Bytes(m[4].AdviceTextRu) != Bytes(m[5].AdviceTextRu));
        // The parentheses around the list are needed: the preprocessor does not treat braces as
        // grouping, so the commas inside would be taken as separating macro arguments.
        QCOMPARE(SplitBytes(m[6].AdviceTextEn),
                 (QList<QByteArray>{"Work on fulfilling your wishes!", "Heat and cold bother you less now.",
                                    "It's a good time for hard work!"}));
    }

    // Months are counted from 1, and the rows include both ends of the year.
    void monthAbbreviations_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<QByteArray>("english");
        QTest::addColumn<QByteArray>("russian");
        QTest::newRow("January") << 1 << QByteArray("Jan") << QByteArray("Янв");
        QTest::newRow("May") << 5 << QByteArray("May") << QByteArray("Май");
        QTest::newRow("September") << 9 << QByteArray("Sen") << QByteArray("Сен");
        QTest::newRow("December") << 12 << QByteArray("Dec") << QByteArray("Дек");
    }
    void monthAbbreviations() {
        QFETCH(int, month);
        QTEST(Bytes(cv::MonthAbbreviation(month, cv::TLanguage::English)), "english");
        QTEST(Bytes(cv::MonthAbbreviation(month, cv::TLanguage::Russian)), "russian");
    }

    void splitAdviceText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<QByteArray>>("lines");
        // Each carriage return ends one line and starts another, so the number of lines is the
        // number of returns plus one: two returns here give three lines.
        QTest::newRow("three lines") << QByteArray("a\rbc\rd") << QList<QByteArray>{"a", "bc", "d"};
        QTest::newRow("one line") << QByteArray("one") << QList<QByteArray>{"one"};
        // No text still gives one line, an empty one, and never an empty list.
        QTest::newRow("empty") << QByteArray() << QList<QByteArray>{""};
        // Neighbouring returns are not merged and a final one is not dropped, so empty lines keep
        // their place in the count.
        QTest::newRow("empty middle line") << QByteArray("a\r\rb") << QList<QByteArray>{"a", "", "b"};
        QTest::newRow("trailing return") << QByteArray("a\r") << QList<QByteArray>{"a", ""};
        QTest::newRow("line feed is text") << QByteArray("a\nb") << QList<QByteArray>{"a\nb"};
    }
    void splitAdviceText() {
        QFETCH(QByteArray, text);
        // The view borrows the bytes of the fetched array, which lives until the end of the test.
        QTEST(SplitBytes(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))), "lines");
    }

    void outOfRange() {
        // The first number beyond each end is tried, 12 and -1 for meridians, 0 and 13 for months.
        // A bad number must throw and not fall back to some name.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, cv::MeridianName(12, cv::TLanguage::English));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, cv::MeridianName(-1, cv::TLanguage::Russian));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, cv::MonthAbbreviation(0, cv::TLanguage::English));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, cv::MonthAbbreviation(13, cv::TLanguage::Russian));
    }
};

// Nothing here needs an event loop or an application object, so none is created.
QTEST_APPLESS_MAIN(TestMeridianTables)
#include "test_meridian_tables.moc"
