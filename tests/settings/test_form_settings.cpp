// The settings dialog: its layout, the store's values in its controls, every edit written to the
// store at once, Escape, the colour buttons and the language switch.

#include "settings/ColorButton.h"
#include "settings/FormSettings.h"
#include "settings/InterfaceLanguage.h"
#include "settings/SettingsStore.h"
#include "platform/qt/Fonts.h"
#include "tests/Language.h"
#include "tests/settings/PeriodRows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QColorDialog>
#include <QDateTimeEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include <functional>

using namespace cv;

using FormAction = std::function<void(TFormSettings&)>;
using StoreRead = std::function<QVariant(const TSettingsStore&)>;
// Test data columns and QFETCH carry their values through Qt's metatype system, which has to know
// these two function types before addColumn names them. The macro must stand at global scope,
// outside the namespace below.
Q_DECLARE_METATYPE(FormAction)
Q_DECLARE_METATYPE(StoreRead)

namespace {

// The red byte is the lowest one: 0x0000FF is red, 0x008000 a half-bright green, and 0x00FFFF red
// and green together, which is yellow. Written in the usual web order, red and blue would change
// places.
constexpr TColor Green = 0x008000;
constexpr TColor Yellow = 0x00FFFF;
constexpr TColor Red = 0x0000FF;

// Searches the whole tree below the form by object name and type, so a control nested inside a
// group box is found as easily as a direct child. The form may be const and the child still comes
// back editable. A name or type that matches nothing gives null.
template <typename T>
T* Child(const QWidget& form, const char* name) {
    return form.findChild<T*>(QLatin1String(name));
}

// What the birth picker shows for a value: the picker works in UTC.
QDateTime Shown(TDateTime t) {
    // Takes the value apart into calendar fields and puts them together again as UTC, so no time
    // zone shifts them. With local time, 2:30 on 31 March 1985 would not exist in zones whose
    // clocks jumped from 2 to 3 that night.
    const DateTimeParts p = DecodeDateTime(t);
    return QDateTime(QDate(p.Year, p.Month, p.Day), QTime(p.Hour, p.Minute, p.Second, p.Millisecond), Qt::UTC);
}

// Every one of the twelve away from its first value.
void ChangeAll(TSettingsStore& store) {
    // showsStore expects one Changed signal for each call here, so adding or removing a setter
    // changes its count of 12. Each value must differ from the first one, or a control that missed
    // its update would still look right. The period of 45 lies inside the allowed 15 to 60 and so
    // arrives unaltered.
    store.SetMinimize(false);
    store.SetTips(false);
    store.SetPeriod(45);
    store.SetColors(false);
    store.SetTimes(false);
    store.SetLanguage(cv::TLanguage::Russian);
    store.SetGood(0x123456);
    store.SetSoso(0xF0FBFF);
    store.SetBad(0xA4A0A0);
    store.SetPalette(cv::TPalette::ColourBlind);
    store.SetNames(QStringLiteral("Anna"));
    store.SetBirth(EncodeDateTime(1985, 3, 31, 2, 30));
}

} // namespace

// Works on the dialog and the store from both sides: some slots change the store and look at the
// controls, others operate the controls and look at the store. A slot that needs a dialog makes
// its own store first and the dialog after it, so no edit reaches the next slot and the dialog is
// destroyed before the store it works on. The _data slots fill the tables for the slots of the
// same name.
class TestFormSettings : public QObject {
    Q_OBJECT

private slots:
    // The program's own font, which the dialog's places are made for (on every system).
    void initTestCase() {
        // Runs once before the other slots, so dialogs made later inherit this font. The size is
        // set in pixels, not points, because a point size would change with the screen's
        // resolution and move the expected places.
        QFont font(cv::platform::EnsureTahoma());
        font.setPixelSize(13);
        QApplication::setFont(font);
    }
    void firstView();
    void showsStore_data();
    void showsStore();
    void layout_data();
    void layout();
    void periodShown_data();
    void periodShown();
    void namesAtMostThirtyCharacters();
    void birthShown_data();
    void birthShown();
    void editsWriteStore_data();
    void editsWriteStore();
    void userChangesSignal();
    void typingKeepsCursor();
    void escapeCloses_data();
    void escapeCloses();
    void colorButtonOpensColorDialog_data();
    void colorButtonOpensColorDialog();
    void languageSwitch();
    void captionsWhole_data();
    void captionsWhole();
};

void TestFormSettings::firstView() {
    // Nothing is set on this store, so the checks below fix its defaults as well as the way the
    // dialog shows them. Changing a default in the store means changing it here.
    TSettingsStore store;
    const TFormSettings form(store);
    for (const char* name : {"CheckBoxMinimize", "CheckBoxTips", "CheckBoxColors", "CheckBoxTimes", "CheckBoxEnglish"})
        QVERIFY2(Child<QCheckBox>(form, name)->isChecked(), name);
    QCOMPARE(Child<QSpinBox>(form, "SpinEditPeriod")->value(), 15);
    QCOMPARE(Child<TColorButton>(form, "ColorButtonGood")->ButtonColor(), Green);
    QCOMPARE(Child<TColorButton>(form, "ColorButtonSoso")->ButtonColor(), Yellow);
    QCOMPARE(Child<TColorButton>(form, "ColorButtonBad")->ButtonColor(), Red);
    QCOMPARE(Child<QLineEdit>(form, "EditNames")->text(), QString());
    const auto* picker = Child<QDateTimeEdit>(form, "DateTimePickerBirth");
    // The expected value must be built in UTC like the picker's own. Midnight in local time would
    // be another moment wherever the zone is not at UTC, and the comparison would fail.
    QCOMPARE(picker->dateTime(), QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
    QCOMPARE(form.windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(Child<QComboBox>(form, "ComboBoxPalette")->currentText(), QStringLiteral("Designed"));
    // The colour buttons can be used while the designed palette is chosen. showsStore checks the
    // opposite for the other palette.
    QVERIFY(Child<TColorButton>(form, "ColorButtonGood")->isEnabled());
    // The alerts' column: nothing chosen, the zones and points to announce, at the moment they
    // begin, quiet from ten at night to seven in the morning.
    for (int i = 0; i < cv::MeridianCount; ++i)
        QVERIFY(!Child<QCheckBox>(form, ("CheckBoxAlertMeridian" + std::to_string(i)).c_str())->isChecked());
    QVERIFY(Child<QCheckBox>(form, "CheckBoxAlertZones")->isChecked());
    QVERIFY(Child<QCheckBox>(form, "CheckBoxAlertPoints")->isChecked());
    QCOMPARE(Child<QSpinBox>(form, "SpinEditAlertBefore")->value(), 0);
    QCOMPARE(Child<QTimeEdit>(form, "TimeEditQuietFrom")->time(), QTime(22, 0));
    QCOMPARE(Child<QTimeEdit>(form, "TimeEditQuietTo")->time(), QTime(7, 0));
    QCOMPARE(form.size(), QSize(545, 415));
    // Equal minimum and maximum sizes keep the user from resizing the dialog, so the fixed places
    // of the controls stay valid.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.font().pixelSize(), 13);
    QVERIFY(form.isModal());
    QVERIFY(picker->calendarPopup());
    QCOMPARE(picker->displayFormat(), QStringLiteral("d MMMM yyyy HH:mm"));
}

void TestFormSettings::showsStore_data() {
    QTest::addColumn<bool>("changedLater");
    QTest::newRow("changed before the dialog") << false;
    QTest::newRow("changed while it is open") << true;
}

// Showing a value never writes it back: the store hears of each change once, from the test.
void TestFormSettings::showsStore() {
    QFETCH(bool, changedLater);
    TSettingsStore store;
    if (!changedLater)
        ChangeAll(store);
    // The spy is made after the early ChangeAll and before the dialog. In the first row it must
    // therefore count 0, which shows that building and showing the dialog write nothing. In the
    // second row it counts the 12 calls of ChangeAll, and a control that wrote its new value back
    // with an extra signal would raise that number.
    QSignalSpy changed(&store, &TSettingsStore::Changed);
    TFormSettings form(store);
    form.show();
    if (changedLater)
        ChangeAll(store);

    QCOMPARE(changed.count(), changedLater ? 12 : 0);
    for (const char* name : {"CheckBoxMinimize", "CheckBoxTips", "CheckBoxColors", "CheckBoxTimes", "CheckBoxEnglish"})
        QVERIFY2(!Child<QCheckBox>(form, name)->isChecked(), name);
    QCOMPARE(Child<QSpinBox>(form, "SpinEditPeriod")->value(), 45);
    // The braces give the literals the type TColor, since QCOMPARE wants both sides to have the
    // same type.
    QCOMPARE(Child<TColorButton>(form, "ColorButtonGood")->ButtonColor(), TColor{0x123456});
    QCOMPARE(Child<TColorButton>(form, "ColorButtonSoso")->ButtonColor(), TColor{0xF0FBFF});
    QCOMPARE(Child<TColorButton>(form, "ColorButtonBad")->ButtonColor(), TColor{0xA4A0A0});
    QCOMPARE(Child<QComboBox>(form, "ComboBoxPalette")->currentText(), QStringLiteral("Color-blind"));
    // The user's own colours are kept, but they are not what the pictures show.
    for (const char* name : {"ColorButtonGood", "ColorButtonSoso", "ColorButtonBad"})
        QVERIFY2(!Child<TColorButton>(form, name)->isEnabled(), name);
    QCOMPARE(Child<QLineEdit>(form, "EditNames")->text(), QStringLiteral("Anna"));
    QCOMPARE(Child<QDateTimeEdit>(form, "DateTimePickerBirth")->dateTime(),
             QDateTime(QDate(1985, 3, 31), QTime(2, 30), Qt::UTC));
    QCOMPARE(store.Names(), QStringLiteral("Anna"));
    QCOMPARE(store.Period(), 45);
}

void TestFormSettings::layout_data() {
    // An empty group marks a direct child of the dialog. Labels carry a size of 0 by 0 because
    // only their position is compared, and controls without a text of their own have an empty
    // caption.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    // The three groups stand in one column with gaps of 5: the first ends at 5 + 150 = 155 and the
    // next starts at 160, that one ends at 290 and the last starts at 295. The last ends at 410,
    // which leaves 5 below it in a dialog 415 high. Changing one height means moving what stands
    // below.
    QTest::newRow("GroupBox1") << "GroupBox1" << "" << QRect(5, 5, 210, 150) << "Program";
    QTest::newRow("GroupBox3") << "GroupBox3" << "" << QRect(5, 160, 210, 130) << "Periods";
    QTest::newRow("GroupBox2") << "GroupBox2" << "" << QRect(5, 295, 210, 115) << "User";
    QTest::newRow("CheckBoxMinimize") << "CheckBoxMinimize" << "GroupBox1" << QRect(5, 5, 111, 20) << "Minimize to tray";
    QTest::newRow("CheckBoxTips") << "CheckBoxTips" << "GroupBox1" << QRect(5, 30, 113, 20) << "Tip every (min):";
    QTest::newRow("SpinEditPeriod") << "SpinEditPeriod" << "GroupBox1" << QRect(150, 26, 50, 24) << "";
    QTest::newRow("CheckBoxColors") << "CheckBoxColors" << "GroupBox1" << QRect(5, 55, 138, 20) << "Show meridian color";
    QTest::newRow("CheckBoxTimes") << "CheckBoxTimes" << "GroupBox1" << QRect(5, 80, 127, 20) << "Show time periods";
    QTest::newRow("CheckBoxEnglish") << "CheckBoxEnglish" << "GroupBox1" << QRect(6, 105, 60, 20) << "English";
    QTest::newRow("Label3") << "Label3" << "GroupBox3" << QRect(5, 10, 0, 0) << "Good:";
    // The three colour buttons touch each other, at 5, 30 and 55 with a height of 25. Their right
    // edge is 125 + 75 = 200, the same as that of the palette box, 75 + 125, and of the period's
    // spin box, 150 + 50.
    QTest::newRow("ColorButtonGood") << "ColorButtonGood" << "GroupBox3" << QRect(125, 5, 75, 25) << "";
    QTest::newRow("Label4") << "Label4" << "GroupBox3" << QRect(6, 35, 0, 0) << "50/50:";
    QTest::newRow("ColorButtonSoso") << "ColorButtonSoso" << "GroupBox3" << QRect(125, 30, 75, 25) << "";
    QTest::newRow("Label5") << "Label5" << "GroupBox3" << QRect(5, 60, 0, 0) << "Bad:";
    QTest::newRow("ColorButtonBad") << "ColorButtonBad" << "GroupBox3" << QRect(125, 55, 75, 25) << "";
    QTest::newRow("LabelPalette") << "LabelPalette" << "GroupBox3" << QRect(5, 87, 0, 0) << "Palette:";
    QTest::newRow("ComboBoxPalette") << "ComboBoxPalette" << "GroupBox3" << QRect(75, 82, 125, 25) << "";
    QTest::newRow("Label1") << "Label1" << "GroupBox2" << QRect(6, 5, 0, 0) << "Name:";
    QTest::newRow("EditNames") << "EditNames" << "GroupBox2" << QRect(6, 20, 195, 24) << "";
    QTest::newRow("Label2") << "Label2" << "GroupBox2" << QRect(6, 50, 0, 0) << "Day and time of birth:";
    QTest::newRow("DateTimePickerBirth") << "DateTimePickerBirth" << "GroupBox2" << QRect(5, 65, 195, 24) << "";
}

// Positions inside a group box are client coordinates: below the caption, inside the 2 px frame,
// on a client 206 px wide.
void TestFormSettings::layout() {
    QFETCH(QString, name);
    QFETCH(QString, group);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);

    TSettingsStore store;
    const TFormSettings form(store);
    // Looked up as a plain QWidget because the rows name controls of several classes. The casts
    // further down pick the checks that fit the actual class.
    const auto* widget = form.findChild<QWidget*>(name);
    QVERIFY(widget);
    if (group.isEmpty()) {
        QCOMPARE(widget->parentWidget(), &form);
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(qobject_cast<const QGroupBox*>(widget)->title(), caption);
        return;
    }
    // A control's parent is the client widget, and the group box is the parent of that, so the
    // group's name is found two levels up. The client's left edge of 2 and width of 206 leave 2 on
    // the right of a group 210 wide.
    const QWidget* client = widget->parentWidget();
    QCOMPARE(client->parentWidget()->objectName(), group);
    QCOMPARE(client->x(), 2);
    QCOMPARE(client->width(), 206);
    // QRect::bottom() is the last row inside the rectangle, not the one after it, so it is
    // compared with height - 1, the last row of the group box.
    QVERIFY(client->geometry().bottom() <= client->parentWidget()->height() - 1);
    QVERIFY(client->rect().contains(widget->geometry()));
    QCOMPARE(widget->pos(), geometry.topLeft());
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        QCOMPARE(label->text(), caption);
    } else if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
        QCOMPARE(box->text(), caption);
        QCOMPARE(widget->height(), geometry.height());
        // Wider only when the caption would otherwise be cut.
        QVERIFY(widget->width() >= geometry.width());
        // With a designed width of 60 and a size hint of 72, widths from 60 to 72 pass. With a
        // hint of 55 only 60 itself does, so a box whose caption already fits must not grow.
        QVERIFY(widget->width() == geometry.width() || widget->width() <= box->sizeHint().width());
    } else {
        QCOMPARE(widget->size(), geometry.size());
    }
}

// The rows come from a shared header and have to provide the columns "value" and "expected" that
// periodShown fetches.
void TestFormSettings::periodShown_data() { AddPeriodRows(); }

void TestFormSettings::periodShown() {
    QFETCH(int, value);
    QFETCH(int, expected);
    TSettingsStore store;
    TFormSettings form(store);
    // Set after the dialog is built, so the value reaches the spin box through the store's change,
    // not through the constructor. Checking the store as well matters: the spin box has its own
    // range of 15 to 60 and would show a valid number even if the store held one outside it.
    store.SetPeriod(value);
    const auto* spin = Child<QSpinBox>(form, "SpinEditPeriod");
    QCOMPARE(spin->value(), expected);
    QCOMPARE(store.Period(), expected);
    QCOMPARE(spin->minimum(), 15);
    QCOMPARE(spin->maximum(), 60);
}

void TestFormSettings::namesAtMostThirtyCharacters() {
    TSettingsStore store;
    TFormSettings form(store);
    // Mostly Cyrillic, so its UTF-8 form is longer than 40 bytes. The limit of 30 counts QString
    // characters, not bytes.
    const QString forty = QStringLiteral("Александра Сергеевна Петрова-Водкина Jr.");
    QCOMPARE(forty.size(), 40);
    store.SetNames(forty);
    auto* edit = Child<QLineEdit>(form, "EditNames");
    QCOMPARE(edit->text(), forty.left(30));

    QCOMPARE(edit->maxLength(), 30);
    // Clearing the field also empties the name in the store, so the typing starts from nothing. Of
    // the 35 keys the field takes 30 and drops the last five, and the store must end with the same
    // 30.
    edit->clear();
    QCOMPARE(store.Names(), QString());
    QTest::keyClicks(edit, QString(35, QLatin1Char('x')));
    QCOMPARE(store.Names(), QString(30, QLatin1Char('x')));
}

void TestFormSettings::birthShown_data() {
    QTest::addColumn<TDateTime>("birth");
    QTest::addColumn<TDateTime>("expected");
    // The two ends of the allowed range. The rows go just past each of them: one minute before the
    // first, and last + 0.25, which is a quarter of a day or six hours after the last, because a
    // whole day counts as 1.
    const TDateTime first = EncodeDateTime(1752, 10, 1);
    const TDateTime last = EncodeDateTime(9999, 12, 31, 23, 59);
    QTest::newRow("before the range") << EncodeDateTime(1752, 9, 30, 23, 59) << first;
    QTest::newRow("long before") << EncodeDateTime(100, 1, 1) << first;
    QTest::newRow("first moment") << first << first;
    QTest::newRow("before 1899") << EncodeDateTime(1850, 6, 15, 6, 45) << EncodeDateTime(1850, 6, 15, 6, 45);
    QTest::newRow("inside") << EncodeDateTime(1985, 3, 31, 2, 30) << EncodeDateTime(1985, 3, 31, 2, 30);
    QTest::newRow("last moment") << last << last;
    QTest::newRow("after the range") << last + 0.25 << last;
}

void TestFormSettings::birthShown() {
    QFETCH(TDateTime, birth);
    QFETCH(TDateTime, expected);
    TSettingsStore store;
    TFormSettings form(store);
    store.SetBirth(birth);
    const auto* picker = Child<QDateTimeEdit>(form, "DateTimePickerBirth");
    QCOMPARE(picker->dateTime(), Shown(expected));
    // The store holds the limited value too, so the picker and the store agree. A birth left
    // outside the range in the store would be shown as one date and used as another.
    QCOMPARE(store.Birth(), expected);
    // The picker's range must be the store's own. If it were wider, the user could enter a date
    // that the store then replaces.
    QCOMPARE(picker->minimumDateTime(), Shown(TSettingsStore::MinBirth()));
    QCOMPARE(picker->maximumDateTime(), Shown(TSettingsStore::MaxBirth()));
}

void TestFormSettings::editsWriteStore_data() {
    // A row holds two functions, one that acts on the dialog and one that reads the store, then
    // the value to expect and the number of Changed signals. One test body thus serves every
    // control, and a new control needs only a new row.
    QTest::addColumn<FormAction>("edit");
    QTest::addColumn<StoreRead>("read");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<int>("changes");

    auto click = [](const char* name) {
        // The action is kept in the table and runs later, when this function has returned, so the
        // name is captured by value. It is a bare pointer, which stays valid because the callers
        // pass string literals.
        return FormAction([name](TFormSettings& f) { QTest::mouseClick(Child<QCheckBox>(f, name), Qt::LeftButton); });
    };
    auto choose = [](const char* name, TColor color) {
        // Sets the colour in code, with no colour dialog. The button must report this change as
        // well, or the store would not hear of it.
        return FormAction([name, color](TFormSettings& f) { Child<TColorButton>(f, name)->SetButtonColor(color); });
    };
    // The check boxes of these rows start checked, so a single click makes the value false. The
    // reading functions wrap their result in a QVariant, which lets one column hold flags,
    // numbers, texts and colours.
    QTest::newRow("Minimize") << click("CheckBoxMinimize") << StoreRead([](auto& s) { return QVariant(s.Minimize()); })
                              << QVariant(false) << 1;
    QTest::newRow("Tips") << click("CheckBoxTips") << StoreRead([](auto& s) { return QVariant(s.Tips()); })
                          << QVariant(false) << 1;
    QTest::newRow("Colors") << click("CheckBoxColors") << StoreRead([](auto& s) { return QVariant(s.Colors()); })
                            << QVariant(false) << 1;
    QTest::newRow("Times") << click("CheckBoxTimes") << StoreRead([](auto& s) { return QVariant(s.Times()); })
                           << QVariant(false) << 1;
    QTest::newRow("English") << click("CheckBoxEnglish")
                             << StoreRead([](auto& s) { return QVariant(IsEnglish(s.Language())); })
                             << QVariant(false) << 1;
    // One step up from the default of 15 gives 16.
    QTest::newRow("Period stepped") << FormAction([](TFormSettings& f) {
        QTest::keyClick(Child<QSpinBox>(f, "SpinEditPeriod"), Qt::Key_Up);
    }) << StoreRead([](auto& s) { return QVariant(s.Period()); }) << QVariant(16) << 1;
    // "4" alone is below the range and goes nowhere; "45" is the one change.
    QTest::newRow("Period typed") << FormAction([](TFormSettings& f) {
        auto* spin = Child<QSpinBox>(f, "SpinEditPeriod");
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("45"));
    }) << StoreRead([](auto& s) { return QVariant(s.Period()); }) << QVariant(45) << 1;
    QTest::newRow("Good") << choose("ColorButtonGood", 0x123456)
                          << StoreRead([](auto& s) { return QVariant::fromValue(s.Good()); })
                          << QVariant::fromValue(TColor{0x123456}) << 1;
    // The new colour differs from this button's first one, here red in place of yellow and in the
    // next row green in place of red, so a missing write cannot pass unnoticed.
    QTest::newRow("Soso") << choose("ColorButtonSoso", Red)
                          << StoreRead([](auto& s) { return QVariant::fromValue(s.Soso()); })
                          << QVariant::fromValue(Red) << 1;
    QTest::newRow("Bad") << choose("ColorButtonBad", Green)
                         << StoreRead([](auto& s) { return QVariant::fromValue(s.Bad()); })
                         << QVariant::fromValue(Green) << 1;
    // Index 1 is the color-blind palette. Index 0, the designed one, is the choice at the start,
    // and selecting it again would change nothing.
    QTest::newRow("Palette") << FormAction([](TFormSettings& f) {
        Child<QComboBox>(f, "ComboBoxPalette")->setCurrentIndex(1);
    }) << StoreRead([](auto& s) { return QVariant(s.Palette() == cv::TPalette::ColourBlind); }) << QVariant(true) << 1;
    // Two keys make two changes, first "J" and then "Jo", because the store is written on each
    // keystroke and not when the field loses the focus.
    QTest::newRow("Names, one key at a time") << FormAction([](TFormSettings& f) {
        QTest::keyClicks(Child<QLineEdit>(f, "EditNames"), QStringLiteral("Jo"));
    }) << StoreRead([](auto& s) { return QVariant(s.Names()); }) << QVariant(QStringLiteral("Jo")) << 2;
    QTest::newRow("Birth, day stepped") << FormAction([](TFormSettings& f) {
        auto* picker = Child<QDateTimeEdit>(f, "DateTimePickerBirth");
        // The Up key steps whichever section is current, so the day is chosen first: 1 January
        // 2000 becomes 2 January.
        picker->setCurrentSection(QDateTimeEdit::DaySection);
        QTest::keyClick(picker, Qt::Key_Up);
    }) << StoreRead([](auto& s) { return QVariant(s.Birth()); })
                                        << QVariant(EncodeDateTime(2000, 1, 2)) << 1;
    // A bitset's text starts with the highest index, so of the twelve digits meridian 7 is at
    // position 11 - 7 = 4 counted from 0, the fifth from the left. The QVariant copies the text
    // into a QString before the temporary string behind c_str() is gone.
    QTest::newRow("Alert for a meridian") << click("CheckBoxAlertMeridian7")
                                          << StoreRead([](auto& s) { return QVariant(s.Alerts().Meridians.to_string().c_str()); })
                                          << QVariant("000010000000") << 1;
    QTest::newRow("Alerts without lucky points") << click("CheckBoxAlertPoints")
                                                 << StoreRead([](auto& s) { return QVariant(s.Alerts().LuckyPoints); })
                                                 << QVariant(false) << 1;
    QTest::newRow("Alerts earlier") << FormAction([](TFormSettings& f) {
        QTest::keyClick(Child<QSpinBox>(f, "SpinEditAlertBefore"), Qt::Key_Up);
    }) << StoreRead([](auto& s) { return QVariant(s.Alerts().MinutesBefore); }) << QVariant(1) << 1;
    // The end of the quiet hours moves from 7:00 to 8:30, which the store keeps as 8 * 60 + 30 =
    // 510 minutes since midnight.
    QTest::newRow("Quiet hours end later") << FormAction([](TFormSettings& f) {
        Child<QTimeEdit>(f, "TimeEditQuietTo")->setTime(QTime(8, 30));
    }) << StoreRead([](auto& s) { return QVariant(s.Alerts().QuietTo); }) << QVariant(8 * 60 + 30) << 1;
}

void TestFormSettings::editsWriteStore() {
    QFETCH(FormAction, edit);
    QFETCH(StoreRead, read);
    QFETCH(QVariant, expected);
    QFETCH(int, changes);
    TSettingsStore store;
    TFormSettings form(store);
    form.show();
    // Made after the dialog is shown, so the count holds only what the edit causes. The store is
    // read right after the edit without waiting, so a write put off to a later event would fail
    // here.
    QSignalSpy changed(&store, &TSettingsStore::Changed);
    edit(form);
    QCOMPARE(read(store), expected);
    QCOMPARE(changed.count(), changes);
}

void TestFormSettings::userChangesSignal() {
    TSettingsStore store;
    TFormSettings form(store);
    // The counts of a spy add up over the test: the click on the colours makes 1 and the click on
    // the times makes 2. The names have a signal of their own, sent once per key with the whole
    // text so far, so the last of the two carries "Jo".
    QSignalSpy appearanceSpy(&store, &TSettingsStore::AppearanceChanged);
    QSignalSpy namesSpy(&store, &TSettingsStore::NamesChanged);

    QTest::mouseClick(Child<QCheckBox>(form, "CheckBoxColors"), Qt::LeftButton);
    QCOMPARE(store.Colors(), false);
    QCOMPARE(appearanceSpy.count(), 1);
    QTest::mouseClick(Child<QCheckBox>(form, "CheckBoxTimes"), Qt::LeftButton);
    QCOMPARE(store.Times(), false);
    QCOMPARE(appearanceSpy.count(), 2);

    QTest::keyClicks(Child<QLineEdit>(form, "EditNames"), QStringLiteral("Jo"));
    QCOMPARE(namesSpy.count(), 2);
    QCOMPARE(namesSpy.last().at(0).toString(), QStringLiteral("Jo"));
}

// The store's answer to a keystroke comes back to the dialog; it must not move the text cursor.
void TestFormSettings::typingKeepsCursor() {
    TSettingsStore store;
    store.SetNames(QStringLiteral("Anna"));
    TFormSettings form(store);
    form.show();
    auto* edit = Child<QLineEdit>(form, "EditNames");
    // The cursor stands between "An" and "na", and the two keys must land there side by side,
    // which leaves it at 4. Had the store's answer reset the text after the x, the cursor would
    // have jumped to the end and the y would have made "Anxnay".
    edit->setCursorPosition(2);
    QTest::keyClicks(edit, QStringLiteral("xy"));
    QCOMPARE(store.Names(), QStringLiteral("Anxyna"));
    QCOMPARE(edit->text(), QStringLiteral("Anxyna"));
    QCOMPARE(edit->cursorPosition(), 4);
}

void TestFormSettings::escapeCloses_data() {
    // Names the control that receives the keys, and the empty name stands for the dialog itself. A
    // control that kept Escape to itself, such as a text field or a spin box, would leave the
    // dialog open in its row.
    QTest::addColumn<QString>("focus");
    QTest::newRow("dialog") << "";
    QTest::newRow("EditNames") << "EditNames";
    QTest::newRow("SpinEditPeriod") << "SpinEditPeriod";
    QTest::newRow("DateTimePickerBirth") << "DateTimePickerBirth";
    QTest::newRow("CheckBoxTips") << "CheckBoxTips";
    QTest::newRow("ColorButtonGood") << "ColorButtonGood";
}

// There is no Cancel: closing keeps what was edited.
void TestFormSettings::escapeCloses() {
    QFETCH(QString, focus);
    TSettingsStore store;
    TFormSettings form(store);
    store.SetNames(QStringLiteral("kept"));
    // open() returns at once, whereas exec() would hold the test until the dialog was closed.
    form.open();
    QVERIFY(form.isVisible());
    QWidget* target = focus.isEmpty() ? &form : form.findChild<QWidget*>(focus);
    QVERIFY(target);

    // Enter must not close the dialog, whichever control receives it. The check comes before
    // Escape because the dialog is gone afterwards.
    QTest::keyClick(target, Qt::Key_Enter);
    QVERIFY(form.isVisible());
    QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY(!form.isVisible());
    QCOMPARE(store.Names(), QStringLiteral("kept"));
    QCOMPARE(Child<QLineEdit>(form, "EditNames")->text(), QStringLiteral("kept"));
}

void TestFormSettings::colorButtonOpensColorDialog_data() {
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QColor>("choice");
    QTest::addColumn<TColor>("expected");
    QTest::addColumn<int>("emissions");
    // QColor takes red, green and blue in that order, while TColor has red in its lowest byte, so
    // 12, 34, 56 in hex becomes 0x563412. Accepting the colour the button already has must send no
    // signal, and neither must cancelling.
    QTest::newRow("new colour") << true << QColor(0x12, 0x34, 0x56) << TColor{0x563412} << 1;
    QTest::newRow("same colour") << true << QColor(0xFF, 0x00, 0x00) << Red << 0;
    QTest::newRow("cancelled") << false << QColor(0x12, 0x34, 0x56) << Red << 0;
}

void TestFormSettings::colorButtonOpensColorDialog() {
    QFETCH(bool, accept);
    QFETCH(QColor, choice);
    QFETCH(TColor, expected);
    QFETCH(int, emissions);

    TColorButton button;
    button.SetButtonColor(Red);
    QSignalSpy changed(&button, &TColorButton::ColorChanged);
    QColor offered;
    // The timer has to be set before the click: the click opens a modal dialog and does not return
    // until that is closed, so the function runs inside the dialog's own event loop. Capturing the
    // locals by reference works for the same reason, as they outlive the click.
    QTimer::singleShot(0, &button, [&] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        offered = dialog->currentColor();
        dialog->setCurrentColor(choice);
        accept ? dialog->accept() : dialog->reject();
    });
    QTest::mouseClick(&button, Qt::LeftButton);

    // The dialog must open with the button's present colour, which the function noted before it
    // set another one.
    QCOMPARE(offered, QColor(0xFF, 0x00, 0x00));
    QCOMPARE(button.ButtonColor(), expected);
    QCOMPARE(changed.count(), emissions);
    // A spy that heard nothing has no first entry to look at, so the argument is checked only in
    // the row that expects a signal.
    if (emissions)
        QCOMPARE(changed.first().at(0).value<TColor>(), expected);
}

void TestFormSettings::languageSwitch() {
    // Checked first, so that a translation left out of the build is reported as such and not as a
    // wrong caption further down.
    QVERIFY(QFile::exists(QStringLiteral(":/i18n/chronovital_ru.qm")));
    TSettingsStore store;
    // Not mentioned again, but it has to live as long as the test: it makes the program's texts
    // follow the store's language.
    const TInterfaceLanguage language(store);
    TFormSettings form(store);
    form.show();
    const auto* group = Child<QGroupBox>(form, "GroupBox2");
    const auto* label = Child<QLabel>(form, "Label2");
    const auto* english = Child<QCheckBox>(form, "CheckBoxEnglish");

    QTest::mouseClick(Child<QCheckBox>(form, "CheckBoxEnglish"), Qt::LeftButton);
    QCOMPARE(IsEnglish(store.Language()), false);
    // The language change reaches the dialog as a posted event, so the title is waited for. The
    // other captions change in the same pass and can be compared directly after it.
    QTRY_COMPARE(form.windowTitle(), QStringLiteral("Настройки"));
    QCOMPARE(group->title(), QStringLiteral("Пользователь"));
    QCOMPARE(label->text(), QStringLiteral("День и время рождения:"));
    // The caption of this box is the same in both languages.
    QCOMPARE(english->text(), QStringLiteral("English"));
    QCOMPARE(QCoreApplication::translate("cv::TFormSettings", "Settings"), QStringLiteral("Настройки"));

    store.SetLanguage(cv::TLanguage::English);
    // The box follows the store at once, without the wait that the texts need.
    QVERIFY(english->isChecked());
    QTRY_COMPARE(form.windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(group->title(), QStringLiteral("User"));
    QCOMPARE(label->text(), QStringLiteral("Day and time of birth:"));
}

void TestFormSettings::captionsWhole_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("meridian"); // the first meridian's name, empty: the designed one
    QTest::addColumn<int>("fontSize");     // the dialog's font, in pixels
    QTest::addColumn<int>("designedSize"); // 1: the dialog keeps it, 0: it is larger, -1: as the font draws
    QTest::newRow("English") << true << "" << 13 << 1;
    QTest::newRow("Russian") << false << "" << 13 << -1;
    // The long name must make the dialog grow at the normal font size, and the next row must do so
    // through the font alone, with ordinary names.
    QTest::newRow("a long meridian name") << false << "Меридиан Селезёнки-Поджелудочной железы и ещё чего-то" << 13
                                          << 0;
    // A font that draws wider than the one the columns were made for, as Windows draws Tahoma.
    QTest::newRow("a wider font") << false << "" << 15 << 0;
}

// Every check box shows its whole caption inside its group, and every group lies inside the
// dialog: the columns widen where they must, and only then.
void TestFormSettings::captionsWhole() {
    QFETCH(bool, english);
    QFETCH(QString, meridian);
    QFETCH(int, fontSize);
    QFETCH(int, designedSize);
    QVERIFY(QFile::exists(QStringLiteral(":/i18n/chronovital_ru.qm")));
    TSettingsStore store;
    const TInterfaceLanguage language(store);
    store.SetLanguage(LanguageOf(english));
    TFormSettings form(store);
    // Set on the dialog itself, so it takes the place of the application's 13 pixel font from
    // initTestCase for this dialog only.
    form.setFont(cv::platform::TahomaFont(fontSize));
    std::array<QString, cv::MeridianCount> names;
    // Fills in "Meridian 0" to "Meridian 11", so every check box of the alerts has a caption to
    // measure. A row's own name replaces only the first.
    for (int i = 0; i < cv::MeridianCount; ++i)
        names[static_cast<std::size_t>(i)] = QStringLiteral("Meridian %1").arg(i);
    if (!meridian.isEmpty())
        names[0] = meridian;
    form.SetMeridianNames(names);
    form.show();
    // Delivers the waiting language events now, for all receivers, so the widths below are
    // measured with the translated captions. Without it the dialog might still have its earlier
    // texts and sizes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    // rect() starts at 0, 0 in the dialog's own coordinates, the same ones a group's geometry
    // uses. The checks below go on inward in the same way: the client inside its group, the box
    // inside its client. Each parent cuts off what reaches beyond it, so one link that failed
    // would hide part of a caption.
    const QRect dialog = form.rect();
    for (const QGroupBox* group : form.findChildren<QGroupBox*>())
        QVERIFY2(dialog.contains(group->geometry()), qPrintable(group->objectName()));
    for (const QCheckBox* box : form.findChildren<QCheckBox*>()) {
        // The size hint is the width the box needs for its mark and whole caption in the current
        // font.
        QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->text()));
        const QWidget* client = box->parentWidget();
        QVERIFY2(client->rect().contains(box->geometry()), qPrintable(box->text()));
        QVERIFY2(client->parentWidget()->rect().contains(client->geometry()), qPrintable(box->text()));
    }
    // A row with 1 passes only at exactly 545 by 415 and a row with 0 only at some other size. The
    // Russian row has -1 and skips the check, because whether its captions fit depends on how the
    // font is drawn.
    if (designedSize >= 0)
        QCOMPARE(form.size() == QSize(545, 415), designedSize == 1);
}

// Unlike the alerts' test, this one needs a full QApplication, since it creates widgets and sends
// them events.
QTEST_MAIN(TestFormSettings)
#include "test_form_settings.moc"
