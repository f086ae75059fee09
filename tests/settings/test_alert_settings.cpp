// The alerts' section of the settings file: a file without it, a choice written and read back,
// and values that cannot be used.

#include "settings/AlertSettings.h"
#include "settings/SettingsStore.h"

#include <QRegularExpression>
#include <QTest>

using cv::TAlertChoice;

namespace {
// Parses the text straight from memory, so a test can read back what another TIniFile wrote
// without a file on disk.
cv::TIniFile IniOf(const QByteArray& text) {
    cv::TIniFile ini;
    ini.LoadFromData(text);
    return ini;
}
} // namespace

class TestAlertSettings : public QObject {
    Q_OBJECT
private slots:
    // Older files keep their bytes: no alerts chosen adds no section.
    void aFileWithoutTheSection() {
        cv::TIniFile ini = IniOf("[Chronovital]\nEnglish=1\n");
        // The baseline is the parsed file written out again, not the literal above, so only what
        // WriteAlerts adds can make the comparison below fail.
        const QByteArray old = ini.ToData();
        QCOMPARE(cv::ReadAlerts(ini), TAlertChoice{});
        QVERIFY(TAlertChoice{}.Meridians.none());
        cv::WriteAlerts(ini, cv::ReadAlerts(ini));
        QCOMPARE(ini.ToData(), old);
    }

    void aChoiceComesBackAsItWas() {
        TAlertChoice choice;
        // The first and the last valid index, 0 and 11, with one between them.
        choice.Meridians.set(0).set(7).set(11);
        choice.LuckyPoints = false;
        choice.MinutesBefore = 45;
        // Quiet times are minutes since midnight: 23 * 60 + 30 = 1410 is written as 23:30, and 365
        // as 06:05 with its leading zero. The start may be later than the end, as here, where the
        // quiet spans midnight.
        choice.QuietFrom = 23 * 60 + 30;
        choice.QuietTo = 6 * 60 + 5;
        cv::TIniFile ini = IniOf("[Chronovital]\nEnglish=1\n");
        cv::WriteAlerts(ini, choice);
        const QStringList lines = QString::fromUtf8(ini.ToData()).split(QRegularExpression(QStringLiteral("\r?\n")));
        const qsizetype section = lines.indexOf(QStringLiteral("[Alerts]"));
        // indexOf gives -1 for a missing section, and 0 would put it ahead of [Chronovital].
        QVERIFY(section > 0);
        QCOMPARE(lines.mid(section + 1, 6), (QStringList{"Meridians=0,7,11", "GoodZones=1", "LuckyPoints=0",
                                                         "MinutesBefore=45", "QuietFrom=23:30", "QuietTo=06:05"}));
        QCOMPARE(cv::ReadAlerts(IniOf(ini.ToData())), choice);
        // Unchosen again: the section stays, saying so.
        cv::WriteAlerts(ini, TAlertChoice{});
        QCOMPARE(cv::ReadAlerts(IniOf(ini.ToData())), TAlertChoice{});
    }

    void valuesThatCannotBeUsed_data() {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QString>("meridians");
        QTest::addColumn<int>("minutesBefore");
        QTest::addColumn<int>("quietFrom");
        // Bad entries are dropped one by one: 12 is past the last index 11, -1 is below the first
        // and x is no number, so 3 and 5 remain. The fields a row leaves out keep their defaults,
        // 0 minutes and 22 * 60 = 1320.
        QTest::newRow("meridians out of range and words") << QByteArray("Meridians=3,12,-1,x,5") << "3,5" << 0 << 22 * 60;
        // Minutes beyond the range go to its nearer end, 500 to 60 and -5 to 0, while an
        // unreadable quiet time falls back to the default 22:00.
        QTest::newRow("minutes early too many") << QByteArray("MinutesBefore=500") << "" << 60 << 22 * 60;
        QTest::newRow("minutes early negative") << QByteArray("MinutesBefore=-5") << "" << 0 << 22 * 60;
        QTest::newRow("a quiet hour that is none") << QByteArray("QuietFrom=25:00") << "" << 0 << 22 * 60;
        QTest::newRow("a quiet hour without minutes") << QByteArray("QuietFrom=21") << "" << 0 << 22 * 60;
        QTest::newRow("a quiet hour of its own") << QByteArray("QuietFrom= 21:15 ") << "" << 0 << 21 * 60 + 15;
    }
    void valuesThatCannotBeUsed() {
        QFETCH(QByteArray, section);
        QFETCH(QString, meridians);
        QFETCH(int, minutesBefore);
        QFETCH(int, quietFrom);
        // What the program holds once it has read the file: the store keeps the minutes in range.
        cv::TSettingsStore store;
        store.SetAlerts(cv::ReadAlerts(IniOf("[Alerts]\r\n" + section + "\r\n")));
        const TAlertChoice& choice = store.Alerts();
        QStringList chosen;
        // Rebuilt in ascending order, the form the rows expect.
        for (int i = 0; i < cv::MeridianCount; ++i)
            if (choice.Meridians.test(static_cast<std::size_t>(i)))
                chosen << QString::number(i);
        QCOMPARE(chosen.join(QLatin1Char(',')), meridians);
        QCOMPARE(choice.MinutesBefore, minutesBefore);
        QCOMPARE(choice.QuietFrom, quietFrom);
    }
};

// No application object is made, so a test that needs an event loop or widgets cannot be added
// under this macro.
QTEST_APPLESS_MAIN(TestAlertSettings)
#include "test_alert_settings.moc"
