// Texts from the reference database shown as tool tips and in balloons: line ends as Qt breaks
// lines, and never laid out as rich text, whatever characters they hold.

#include "platform/qt/PlainText.h"
#include "tests/ShownToolTip.h"

#include <QtTest>

// Feeds PlainLines and PlainToolTip with texts that Qt could break or lay out differently.
// PlainLines is compared directly, while a tool tip goes through ShownToolTip first, since the
// string handed to Qt may differ from what the user reads. The column asItStands therefore records
// whether the two are equal.
class TestPlainText : public QObject {
    Q_OBJECT

private slots:
    void plainLines_data();
    void plainLines();
    void toolTip_data();
    void toolTip();
};

void TestPlainText::plainLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("CR LF") << "Lungs\r\ntip" << "Lungs\ntip";
    QTest::newRow("lone CR and LF") << "a\rb\nc" << "a\nb\nc";
    // Each CR LF is one line end, so two of them give two breaks and not four.
    QTest::newRow("empty lines kept") << "a\r\n\r\nb" << "a\n\nb";
    QTest::newRow("tags stay text") << "<b>x</b>" << "<b>x</b>";
}

void TestPlainText::plainLines() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(cv::platform::PlainLines(text), expected);
}

void TestPlainText::toolTip_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("asItStands"); // the tool tip is the plain text itself

    QTest::newRow("title and tip") << "Lungs Meridian\r\nRest well" << "Lungs Meridian\nRest well" << true;
    QTest::newRow("lone CR") << "07:09\rpoint" << "07:09\npoint" << true;
    QTest::newRow("line end at the end") << "short text\r\n" << "short text" << true;
    QTest::newRow("title of an empty row") << "\r\n" << "" << true;
    QTest::newRow("blanks only") << "  \t " << "" << true;
    // Qt's guess at rich text looks for a tag in the first line, so this text cannot be handed
    // over unchanged.
    QTest::newRow("tag in the first line") << "<b>Lungs</b>\r\ntip" << "<b>Lungs</b>\ntip" << false;
    QTest::newRow("picture from a file") << "<img src=\"file:///etc/passwd\">" << "<img src=\"file:///etc/passwd\">"
                                         << false;
    // Here the tag stands after the first line end, where that guess no longer looks, so the plain
    // text will do.
    QTest::newRow("link after the time") << "07:09\r\n<a href=\"http://x.example/\">here</a>"
                                         << "07:09\n<a href=\"http://x.example/\">here</a>" << true;
    QTest::newRow("line too long for one line of a tip")
        << QString(50, QLatin1Char('a')) + QStringLiteral(" ") + QString(50, QLatin1Char('b'))
        << QString(50, QLatin1Char('a')) + QStringLiteral(" ") + QString(50, QLatin1Char('b')) << false;
    // "&lt;" alone, without any tag, is enough for Qt to take a text as rich.
    QTest::newRow("entity") << "a &lt; b & c" << "a &lt; b & c" << false;
    QTest::newRow("document type") << "<!DOCTYPE html><p>x" << "<!DOCTYPE html><p>x" << false;
}

void TestPlainText::toolTip() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(bool, asItStands);

    const QString tip = cv::platform::PlainToolTip(text);
    QCOMPARE(ShownToolTip(tip), shown);
    // Checked in both directions: a text that needs no protection must also come back unchanged.
    QCOMPARE(tip == shown, asItStands);
}

QTEST_GUILESS_MAIN(TestPlainText)
#include "test_plain_text.moc"
