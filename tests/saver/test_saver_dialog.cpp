// The screen saver's settings dialog: its captions in both languages, switching at once, the
// user name's limit, "OK" writing the four values, the close box writing nothing, the site link.

#include "SaverFakes.h"

#include "saver/qt/FormSettings.h"
#include "saver/qt/KeyFileStore.h"
#include "saver/qt/QtRegionalDateTime.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

using namespace cv;
using namespace cv::saver;
using namespace cv::saver::test;

namespace {

const QUrl Site(QStringLiteral("https://example.org/chronovital/"));
// The seconds are not zero, so a path that drops them, although the time field shows only hours
// and minutes, fails the comparisons below.
const TDateTime Born = EncodeDateTime(1985, 3, 7, 14, 30, 5);

// Searches the whole widget tree by type and object name. A missing child ends the test program
// through qFatal, so callers use the result without a null check.
template <typename T> T* Find(const QWidget& w, const char* name) {
    T* child = w.findChild<T*>(QLatin1String(name));
    if (child == nullptr)
        qFatal("no %s", name);
    return child;
}

// Tries a label, then a check box, and last a group box, whose caption is its title. Only the last
// step goes through Find, so a name that fits none of the three is fatal there.
QString Text(const QWidget& w, const char* name) {
    if (auto* label = w.findChild<QLabel*>(QLatin1String(name)))
        return label->text();
    if (auto* box = w.findChild<QCheckBox*>(QLatin1String(name)))
        return box->text();
    return Find<QGroupBox>(w, name)->title();
}

// A click on the box of a check box (its caption stands left of it).
void Click(QCheckBox* box) {
    // click() toggles the box and sends its signals without a mouse position, so it does not
    // matter where the caption is drawn.
    box->click();
}

} // namespace

// Each test makes its own dialog over a fresh store, so no state passes from one to the next. Fill
// or SetParam puts the values in, the widgets are found by object name and operated as a user
// would, and the result is read from the captions, the dialog's result or the store.
class TestSaverDialog : public QObject {
    Q_OBJECT
private slots:
    void captions_data();
    void captions();
    void englishSwitchesAtOnce();
    void layout();
    void userNameIsLimited();
    void okWritesTheFourValues();
    void closeBoxWritesNothing();
    void roundTripThroughTheKeyFile();
    void failedWriteIsTold();
    void siteLink_data();
    void siteLink();
    void setParamShowsModally();
};

void TestSaverDialog::captions_data() {
    QTest::addColumn<bool>("rus");
    QTest::addColumn<QStringList>("texts"); // caption, Star, User, Date, Time, About, Ware

    // The order of these texts must match the list that captions() builds from the widgets.
    QTest::newRow("Russian") << true << QStringList{"Настройки",     "Звезды",         "Пользователь",
                                                    "День рождения", "Время рождения", "О программе",
                                                    "Бесплатная программа"};
    QTest::newRow("English") << false << QStringList{"Settings",     "Star",          "User",
                                                     "Day of birth", "Time of birth", "About", "Freeware"};
}

void TestSaverDialog::captions() {
    QFETCH(bool, rus);
    QFETCH(QStringList, texts);
    TMemoryStore store;
    TFormSettings dialog(store, Site);
    dialog.Fill(rus ? cv::TLanguage::Russian : cv::TLanguage::English, true, "Anna", Born);
    dialog.show();
    // The check box mirrors the language: ticked for English, clear for Russian.
    QCOMPARE(Find<QCheckBox>(dialog, "CheckBoxEnglish")->isChecked(), !rus);
    const QStringList shown{dialog.windowTitle(),      Text(dialog, "CheckBoxStar"),
                            Text(dialog, "LabelUser"), Text(dialog, "LabelDate"),
                            Text(dialog, "LabelTime"), Text(dialog, "GroupBoxAbout"),
                            Text(dialog, "LabelWare")};
    QCOMPARE(shown, texts);
    // These keep their texts in both languages.
    QCOMPARE(Text(dialog, "CheckBoxEnglish"), QStringLiteral("English"));
    QCOMPARE(Text(dialog, "LabelVersion"), QStringLiteral("1.0.0.1"));
    // Of the whole site address the label shows only the host.
    QCOMPARE(Text(dialog, "LabelSite"), QStringLiteral("example.org"));
    QCOMPARE(Find<QPushButton>(dialog, "BitBtnOk")->text(), QStringLiteral("OK"));
}

void TestSaverDialog::englishSwitchesAtOnce() {
    TMemoryStore store;
    TFormSettings dialog(store, Site);
    dialog.Fill(cv::TLanguage::Russian, true, "Anna", Born);
    dialog.show();
    // Kept from the screen, so the way back to Russian can be checked without repeating the text
    // here.
    const QString russianCopyright = Text(dialog, "LabelCopyright");
    Click(Find<QCheckBox>(dialog, "CheckBoxEnglish"));
    QVERIFY(Find<QCheckBox>(dialog, "CheckBoxEnglish")->isChecked());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(Text(dialog, "LabelTime"), QStringLiteral("Time of birth"));
    QVERIFY(Text(dialog, "LabelCopyright") != russianCopyright);
    QVERIFY(Text(dialog, "LabelProgrammer").startsWith(QLatin1String("Programming")));
    Click(Find<QCheckBox>(dialog, "CheckBoxEnglish"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Настройки"));
    QCOMPARE(Text(dialog, "LabelCopyright"), russianCopyright);
    // Nothing was written by switching.
    QVERIFY(store.Writes.empty());
}

void TestSaverDialog::layout() {
    TMemoryStore store;
    TFormSettings dialog(store, Site);
    // A client area of 300 x 385 inside a border of 10.
    QCOMPARE(dialog.size(), QSize(320, 405));
    QCOMPARE(Find<QLineEdit>(dialog, "EditUser")->geometry(), QRect(100, 50, 200, 24));
    QCOMPARE(Find<QDateEdit>(dialog, "DateTimePickerDate")->geometry(), QRect(100, 80, 200, 24));
    QCOMPARE(Find<QTimeEdit>(dialog, "DateTimePickerTime")->geometry(), QRect(100, 110, 200, 24));
    QCOMPARE(Find<QGroupBox>(dialog, "GroupBoxAbout")->geometry(), QRect(0, 140, 300, 205));
    QCOMPARE(Find<QPushButton>(dialog, "BitBtnOk")->geometry(), QRect(220, 360, 80, 25));
    // As the default button it is also pressed by Enter.
    QVERIFY(Find<QPushButton>(dialog, "BitBtnOk")->isDefault());
    QCOMPARE(Find<QDateEdit>(dialog, "DateTimePickerDate")->displayFormat(), QStringLiteral("dd.MM.yyyy"));
    QCOMPARE(Find<QTimeEdit>(dialog, "DateTimePickerTime")->displayFormat(), QStringLiteral("HH:mm"));
    // Without a contact address in the build there is no contact line.
    QVERIFY(Find<QLabel>(dialog, "Label9")->isHidden() || !Find<QLabel>(dialog, "Label9")->text().isEmpty());
}

void TestSaverDialog::userNameIsLimited() {
    TMemoryStore store;
    TFormSettings dialog(store, Site);
    dialog.show();
    auto* edit = Find<QLineEdit>(dialog, "EditUser");
    edit->clear();
    // Sixty keys are typed, and the last ten must be dropped.
    QTest::keyClicks(edit, QString(60, QLatin1Char('a')));
    QCOMPARE(edit->text(), QString(50, QLatin1Char('a')));
    edit->clear();
    // insert() counts as an edit and so obeys the limit, too. This letter takes two bytes in
    // UTF-8, so the row of fifty shows that characters are limited, not bytes.
    edit->insert(QString(60, QChar(u'Ж')));
    QCOMPARE(edit->text(), QString(50, QChar(u'Ж')));
}

void TestSaverDialog::okWritesTheFourValues() {
    TMemoryStore store;
    TFormSettings dialog(store, Site);
    dialog.Fill(cv::TLanguage::Russian, true, "Anna", Born);
    dialog.show();
    Click(Find<QCheckBox>(dialog, "CheckBoxEnglish"));
    Click(Find<QCheckBox>(dialog, "CheckBoxStar"));
    auto* edit = Find<QLineEdit>(dialog, "EditUser");
    // insert() replaces the selection, so the old name must be selected first; otherwise the new
    // one would be added to it.
    edit->selectAll();
    edit->insert(QStringLiteral("Иван"));
    Find<QDateEdit>(dialog, "DateTimePickerDate")->setDate(QDate(1990, 12, 31));
    // QTime(23, 45) has zero seconds, which replace the 5 of Born; hence the ":00" in the text
    // expected below.
    Find<QTimeEdit>(dialog, "DateTimePickerTime")->setTime(QTime(23, 45));
    QTest::mouseClick(Find<QPushButton>(dialog, "BitBtnOk"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Both the values and their order are compared. The two clicks turned English from off to 1
    // and Star from on to 0.
    QCOMPARE(store.Writes, (std::vector<std::string>{"English=number:1", "Star=number:0", "User=text:Иван",
                                                     "Birth=text:31.12.1990 23:45:00"}));
    // One commit covers all four values.
    QCOMPARE(store.Commits, 1);
}

void TestSaverDialog::closeBoxWritesNothing() {
    TMemoryStore store;
    TFormSettings dialog(store, Site);
    dialog.Fill(cv::TLanguage::Russian, true, "Anna", Born);
    dialog.show();
    Click(Find<QCheckBox>(dialog, "CheckBoxEnglish"));
    Find<QLineEdit>(dialog, "EditUser")->setText(QStringLiteral("changed"));
    QVERIFY(dialog.close());
    // Rejected is also the result of a dialog that was never closed, so the checks of the store
    // below carry the proof that nothing was saved.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(store.Writes.empty());
    QCOMPARE(store.Commits, 0);
}

void TestSaverDialog::roundTripThroughTheKeyFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ChronovitalSaver.conf"));
    // The locale is given explicitly, so the date's text does not depend on the machine.
    const TQtRegionalDateTime dates(QLocale(QLocale::Russian, QLocale::Russia));
    {
        TKeyFileStore store(path);
        TFormSettings dialog(store, Site);
        // The quotes, the space and the Cyrillic letters check that the file keeps such a name
        // unchanged.
        dialog.Fill(cv::TLanguage::English, false, "Анна \"Ан\" Петрова", Born);
        dialog.show();
        QTest::mouseClick(Find<QPushButton>(dialog, "BitBtnOk"), Qt::LeftButton);
    }
    // What the next start reads, to the second of the regional long time.
    const TSaverSettingsReading back = ReadSaverSettings(TKeyFileStore(path), dates, cv::TLanguage::Russian);
    QVERIFY(back.Problems.empty());
    QCOMPARE(back.Settings.Language, cv::TLanguage::English);
    QCOMPARE(back.Settings.Star, false);
    QCOMPARE(QString::fromStdString(back.Settings.User), QStringLiteral("Анна \"Ан\" Петрова"));
    // The seconds survive although the time field does not show them.
    QCOMPARE(back.Settings.Birth, Born);
}

void TestSaverDialog::failedWriteIsTold() {
    QTemporaryDir dir;
    // A plain file stands where the store's path needs a folder. Nothing can be created below it,
    // so the write fails whatever rights the user has.
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TKeyFileStore store(dir.filePath(QStringLiteral("blocked/ChronovitalSaver.conf")));
    TFormSettings dialog(store, Site);
    QStringList told;
    // The texts are collected in the list, which is declared before the click so that it is alive
    // when the reporter runs.
    dialog.SetErrorReporter([&told](const QString& text) { told << text; });
    dialog.Fill(cv::TLanguage::English, true, "Anna", Born);
    dialog.show();
    QTest::mouseClick(Find<QPushButton>(dialog, "BitBtnOk"), Qt::LeftButton);
    // Four values are written, but the user is told only once.
    QCOMPARE(told.size(), 1);
    QVERIFY(told.front().startsWith(QLatin1String("The settings could not be saved")));
    // The message names the path that failed.
    QVERIFY(told.front().contains(QLatin1String("blocked")));
}

void TestSaverDialog::siteLink_data() {
    QTest::addColumn<QUrl>("site");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QUrl>("page");
    QTest::addColumn<QString>("label");
    QTest::newRow("web site, English")
        << Site << true << QUrl("https://example.org/chronovital/english/index.html") << "example.org";
    QTest::newRow("web site, Russian")
        << Site << false << QUrl("https://example.org/chronovital/index.html") << "example.org";
    // A local folder has no host to show, so this row expects a fixed word as the label; the page
    // is still looked for below the folder, in "english".
    const QUrl help = QUrl::fromLocalFile(QStringLiteral("/opt/chronovital/help/"));
    QTest::newRow("help pages, English")
        << help << true << QUrl::fromLocalFile(QStringLiteral("/opt/chronovital/help/english/index.html"))
        << "Lumivara";
}

void TestSaverDialog::siteLink() {
    QFETCH(QUrl, site);
    QFETCH(bool, english);
    QFETCH(QUrl, page);
    QFETCH(QString, label);
    TMemoryStore store;
    TFormSettings dialog(store, site);
    QList<QUrl> opened;
    // Records the address instead of starting a browser, so the test can compare exactly what
    // would be opened.
    dialog.SetSiteOpener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    dialog.Fill(english ? cv::TLanguage::English : cv::TLanguage::Russian, true, "Anna", Born);
    dialog.show();
    auto* link = Find<QLabel>(dialog, "LabelSite");
    QCOMPARE(link->text(), label);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    // The point is in the label's own coordinates, close to its top left corner.
    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // One click must open one page, and the page follows the language given to Fill.
    QCOMPARE(opened, QList<QUrl>{page});
}

void TestSaverDialog::setParamShowsModally() {
    TMemoryStore store;
    TFormSettings dialog(store, Site);
    bool modal = false;
    QString title;
    // Must be set before SetParam, which returns only when the dialog is closed. The timer fires
    // once the dialog's own event loop runs, and looks at the dialog from inside it.
    QTimer::singleShot(0, &dialog, [&] {
        modal = QApplication::activeModalWidget() == &dialog;
        title = dialog.windowTitle();
        // Ends the modal loop; without this click SetParam would not return and the test would
        // hang.
        Find<QPushButton>(dialog, "BitBtnOk")->click();
    });
    dialog.SetParam(cv::TLanguage::English, true, "Anna", Born);
    QVERIFY(modal);
    QCOMPARE(title, QStringLiteral("Settings"));
    QCOMPARE(store.Commits, 1);
    // The birth is the last value written, here unedited, so its seconds are still 05.
    QCOMPARE(store.Writes.back(), std::string("Birth=text:07.03.1985 14:30:05"));
}

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestSaverDialog)
#include "test_saver_dialog.moc"
