// The interface language: the Russian translation is in the application exactly while the store's
// English setting is cleared, it is there before anyone else hears of the switch, and it leaves
// with the object.

#include "settings/FormSettings.h"
#include "settings/InterfaceLanguage.h"
#include "settings/SettingsStore.h"
#include "tests/Language.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace cv;

namespace {

// Asks the installed translators directly, in the context of the settings form, so no widget has
// to catch up first. Without a translation Qt hands back the text itself, which is the English
// one.
QString Translated(const char* text) { return QCoreApplication::translate("cv::TFormSettings", text); }
// A button text of Qt's own message boxes, from Qt's translation.
QString QtYes() { return QCoreApplication::translate("QPlatformTheme", "&Yes"); }

} // namespace

class TestInterfaceLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void followsEnglish_data();
    void followsEnglish();
    void dialogCaption_data();
    void dialogCaption();
    void switchedBeforeOtherListeners();
    void qtOwnTexts_data();
    void qtOwnTexts();
    void birthMonthNames_data();
    void birthMonthNames();
};

// When initTestCase fails, Qt Test runs none of the other tests. A build without the translation
// in its resources is then reported as just that, and not as a row of wrong words.
void TestInterfaceLanguage::initTestCase() {
    QVERIFY(QFile::exists(QStringLiteral(":/i18n/chronovital_ru.qm")));
}

// A row gives the language before the object exists and the switches made while it lives. A
// repeated value, as in "cleared twice", must leave the translation as it is.
void TestInterfaceLanguage::followsEnglish_data() {
    QTest::addColumn<bool>("englishAtStart");
    QTest::addColumn<QList<bool>>("switches");
    QTest::addColumn<QString>("expected");

    const QString english = QStringLiteral("Program");
    const QString russian = QStringLiteral("Программа");
    QTest::newRow("English at start") << true << QList<bool>{} << english;
    QTest::newRow("Russian at start") << false << QList<bool>{} << russian;
    QTest::newRow("cleared") << true << QList<bool>{false} << russian;
    QTest::newRow("cleared and set") << true << QList<bool>{false, true} << english;
    QTest::newRow("set from Russian") << false << QList<bool>{true} << english;
    QTest::newRow("cleared twice") << true << QList<bool>{false, false} << russian;
    QTest::newRow("back and forth") << false << QList<bool>{true, false, true, false} << russian;
}

void TestInterfaceLanguage::followsEnglish() {
    QFETCH(bool, englishAtStart);
    QFETCH(QList<bool>, switches);
    QFETCH(QString, expected);

    TSettingsStore store;
    store.SetLanguage(LanguageOf(englishAtStart));
    {
        // The inner block ends the object's life while the store goes on, so the checks behind it
        // see what the destructor leaves.
        const TInterfaceLanguage language(store);
        for (const bool inEnglish : switches)
            store.SetLanguage(LanguageOf(inEnglish));
        QCOMPARE(Translated("Program"), expected);
        // Qt's own texts come from another translation than the program's, and the two have to
        // change together.
        QCOMPARE(QtYes(), expected == QLatin1String("Program") ? QStringLiteral("&Yes") : QStringLiteral("&Да"));
    }
    // Gone with the object, whatever the store holds.
    QCOMPARE(Translated("Program"), QStringLiteral("Program"));
    QCOMPARE(QtYes(), QStringLiteral("&Yes"));
}

void TestInterfaceLanguage::dialogCaption_data() {
    QTest::addColumn<bool>("russianFirst");
    QTest::newRow("dialog made in English") << false;
    QTest::newRow("dialog made in Russian") << true;
}

void TestInterfaceLanguage::dialogCaption() {
    QFETCH(bool, russianFirst);
    TSettingsStore store;
    // LanguageOf is told whether English is meant. The flag therefore goes in negated for the
    // start and as it is for the switch below.
    store.SetLanguage(LanguageOf(!russianFirst));
    const TInterfaceLanguage language(store);
    TFormSettings form(store);
    form.show();
    QCOMPARE(form.windowTitle(), russianFirst ? QStringLiteral("Настройки") : QStringLiteral("Settings"));

    store.SetLanguage(LanguageOf(russianFirst));
    // The form may hear of the new language only through the event loop. QTRY_COMPARE runs the
    // loop until the caption fits or time is up, where QCOMPARE would look once and perhaps too
    // early.
    QTRY_COMPARE(form.windowTitle(), russianFirst ? QStringLiteral("Settings") : QStringLiteral("Настройки"));
    // The box follows a change made in the store, without a click on it.
    QCOMPARE(form.findChild<QCheckBox*>(QStringLiteral("CheckBoxEnglish"))->isChecked(), russianFirst);
}

// Listeners connected after the language object find tr() already answering in the new language.
void TestInterfaceLanguage::switchedBeforeOtherListeners() {
    TSettingsStore store;
    const TInterfaceLanguage language(store);
    QStringList heard;
    // Qt calls the slots of a signal in the order they were connected, so this line must stay
    // below the language object. The lambda notes the translation at the very moment of the
    // signal, not after the switch is over.
    connect(&store, &TSettingsStore::LanguageChanged, this, [&] { heard << Translated("Settings"); });

    store.SetLanguage(cv::TLanguage::Russian);
    store.SetLanguage(cv::TLanguage::English);
    QCOMPARE(heard, QStringList({QStringLiteral("Настройки"), QStringLiteral("Settings")}));
}

void TestInterfaceLanguage::qtOwnTexts_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("colorTitle");
    QTest::newRow("Russian") << false << QStringLiteral("Отмена") << QStringLiteral("Выбор цвета");
    QTest::newRow("English") << true << QStringLiteral("Cancel") << QStringLiteral("Select Color");
}

// The buttons and dialogs that Qt draws itself speak the program's language too.
void TestInterfaceLanguage::qtOwnTexts() {
    QFETCH(bool, english);
    QFETCH(QString, cancel);
    QFETCH(QString, colorTitle);
    TSettingsStore store;
    store.SetLanguage(LanguageOf(!english));
    const TInterfaceLanguage language(store);
    // The object starts in the other language, so each row tests a change and not merely the
    // start.
    store.SetLanguage(LanguageOf(english));

    QMessageBox box(QMessageBox::Question, QStringLiteral("Chronovital"), QStringLiteral("?"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    // The ampersand marks the shortcut key and may sit elsewhere in each translation, so it is
    // taken out before the comparison.
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), cancel);
    QColorDialog dialog;
    QCOMPARE(dialog.windowTitle(), colorTitle);
}

// Russian needs two columns: inside a date the month stands in the genitive, as the calendar's
// heading it stands in the nominative. English has one form for both.
void TestInterfaceLanguage::birthMonthNames_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("calendarMonth");
    QTest::newRow("Russian") << false << QStringLiteral("января") << QStringLiteral("январь");
    QTest::newRow("English") << true << QStringLiteral("January") << QStringLiteral("January");
}

// The tests run under an English system locale: the birth date's month names follow the program.
void TestInterfaceLanguage::birthMonthNames() {
    QFETCH(bool, english);
    QFETCH(QString, field);
    QFETCH(QString, calendarMonth);
    TSettingsStore store;
    store.SetLanguage(LanguageOf(!english));
    store.SetBirth(EncodeDateTime(1990, 1, 15, 7, 30));
    const TInterfaceLanguage language(store);
    TFormSettings form(store);
    store.SetLanguage(LanguageOf(english));

    auto* picker = form.findChild<QDateTimeEdit*>(QStringLiteral("DateTimePickerBirth"));
    QVERIFY(picker);
    QVERIFY2(picker->text().contains(field), qPrintable(picker->text()));
    QCalendarWidget* calendar = picker->calendarWidget();
    // The page is set by hand, so that the heading shows the month of the table whatever page the
    // calendar opens on.
    calendar->setCurrentPage(1990, 1);
    // This is the name Qt itself gives the month button inside its calendar; there is no public
    // function that returns the button.
    auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    QVERIFY(month);
    QCOMPARE(month->text(), calendarMonth);
}

QTEST_MAIN(TestInterfaceLanguage)
#include "test_interface_language.moc"
