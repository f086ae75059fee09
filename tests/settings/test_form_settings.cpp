// The settings dialog: its layout, the limits of its values, the change emissions that make every
// change act at once, Escape, the colour buttons and the language switch.

#include "settings/ColorButton.h"
#include "settings/FormSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDateTimeEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace cv;

using FormAction = std::function<void(TFormSettings&)>;
Q_DECLARE_METATYPE(FormAction)

namespace {

constexpr TColor Green = 0x008000;
constexpr TColor Yellow = 0x00FFFF;
constexpr TColor Red = 0x0000FF;

template <typename T>
T* Child(const QWidget& form, const char* name) {
    return form.findChild<T*>(QLatin1String(name));
}

} // namespace

class TestFormSettings : public QObject {
    Q_OBJECT

private slots:
    void designValues();
    void layout_data();
    void layout();
    void periodClamped_data();
    void periodClamped();
    void namesAtMostThirtyCharacters();
    void birthClamped_data();
    void birthClamped();
    void changeSignals_data();
    void changeSignals();
    void userChangesSignal();
    void escapeCloses_data();
    void escapeCloses();
    void colorButtonOpensColorDialog_data();
    void colorButtonOpensColorDialog();
    void languageSwitch();
};

void TestFormSettings::designValues() {
    const TFormSettings form;
    QCOMPARE(form.Minimize(), true);
    QCOMPARE(form.Tips(), true);
    QCOMPARE(form.Period(), 15);
    QCOMPARE(form.Colors(), true);
    QCOMPARE(form.Times(), true);
    QCOMPARE(form.English(), true);
    QCOMPARE(form.Good(), Green);
    QCOMPARE(form.Soso(), Yellow);
    QCOMPARE(form.Bad(), Red);
    QCOMPARE(form.Names(), QString());
    QCOMPARE(form.Birth(), EncodeDateTime(2020, 2, 5, 14, 39));
    QCOMPARE(form.windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(form.size(), QSize(220, 390));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.font().pixelSize(), 13);
    QVERIFY(form.isModal());
    const auto* picker = Child<QDateTimeEdit>(form, "DateTimePickerBirth");
    QVERIFY(picker->calendarPopup());
    QCOMPARE(picker->displayFormat(), QStringLiteral("d MMMM yyyy HH:mm"));
}

void TestFormSettings::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    QTest::newRow("GroupBox1") << "GroupBox1" << "" << QRect(5, 5, 210, 150) << "Program";
    QTest::newRow("GroupBox3") << "GroupBox3" << "" << QRect(5, 160, 210, 105) << "Periods";
    QTest::newRow("GroupBox2") << "GroupBox2" << "" << QRect(5, 270, 210, 115) << "User";
    QTest::newRow("CheckBoxMinimize") << "CheckBoxMinimize" << "GroupBox1" << QRect(5, 5, 111, 20) << "Minimize to tray";
    QTest::newRow("CheckBoxTips") << "CheckBoxTips" << "GroupBox1" << QRect(5, 30, 113, 20) << "Tip every (min):";
    QTest::newRow("SpinEditPeriod") << "SpinEditPeriod" << "GroupBox1" << QRect(150, 26, 50, 24) << "";
    QTest::newRow("CheckBoxColors") << "CheckBoxColors" << "GroupBox1" << QRect(5, 55, 138, 20) << "Show meridian color";
    QTest::newRow("CheckBoxTimes") << "CheckBoxTimes" << "GroupBox1" << QRect(5, 80, 127, 20) << "Show time periods";
    QTest::newRow("CheckBoxEnglish") << "CheckBoxEnglish" << "GroupBox1" << QRect(6, 105, 60, 20) << "English";
    QTest::newRow("Label3") << "Label3" << "GroupBox3" << QRect(5, 10, 0, 0) << "Good:";
    QTest::newRow("ColorButtonGood") << "ColorButtonGood" << "GroupBox3" << QRect(125, 5, 75, 25) << "";
    QTest::newRow("Label4") << "Label4" << "GroupBox3" << QRect(6, 35, 0, 0) << "50/50:";
    QTest::newRow("ColorButtonSoso") << "ColorButtonSoso" << "GroupBox3" << QRect(125, 30, 75, 25) << "";
    QTest::newRow("Label5") << "Label5" << "GroupBox3" << QRect(5, 60, 0, 0) << "Bad:";
    QTest::newRow("ColorButtonBad") << "ColorButtonBad" << "GroupBox3" << QRect(125, 55, 75, 25) << "";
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

    const TFormSettings form;
    const auto* widget = form.findChild<QWidget*>(name);
    QVERIFY(widget);
    if (group.isEmpty()) {
        QCOMPARE(widget->parentWidget(), &form);
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(qobject_cast<const QGroupBox*>(widget)->title(), caption);
        return;
    }
    const QWidget* client = widget->parentWidget();
    QCOMPARE(client->parentWidget()->objectName(), group);
    QCOMPARE(client->x(), 2);
    QCOMPARE(client->width(), 206);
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
        QVERIFY(widget->width() == geometry.width() || widget->width() <= box->sizeHint().width());
    } else {
        QCOMPARE(widget->size(), geometry.size());
    }
}

void TestFormSettings::periodClamped_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("below") << 14 << 15;
    QTest::newRow("negative") << -30 << 15;
    QTest::newRow("lowest") << 15 << 15;
    QTest::newRow("inside") << 37 << 37;
    QTest::newRow("highest") << 60 << 60;
    QTest::newRow("above") << 61 << 60;
}

void TestFormSettings::periodClamped() {
    QFETCH(int, value);
    QFETCH(int, expected);
    TFormSettings form;
    form.SetPeriod(value);
    QCOMPARE(form.Period(), expected);
    const auto* spin = Child<QSpinBox>(form, "SpinEditPeriod");
    QCOMPARE(spin->minimum(), 15);
    QCOMPARE(spin->maximum(), 60);
}

void TestFormSettings::namesAtMostThirtyCharacters() {
    TFormSettings form;
    const QString forty = QStringLiteral("Александра Сергеевна Петрова-Водкина Jr.");
    QCOMPARE(forty.size(), 40);
    form.SetNames(forty);
    QCOMPARE(form.Names(), forty.left(30));

    auto* edit = Child<QLineEdit>(form, "EditNames");
    QCOMPARE(edit->maxLength(), 30);
    edit->clear();
    QTest::keyClicks(edit, QString(35, QLatin1Char('x')));
    QCOMPARE(form.Names(), QString(30, QLatin1Char('x')));
}

void TestFormSettings::birthClamped_data() {
    QTest::addColumn<TDateTime>("birth");
    QTest::addColumn<TDateTime>("expected");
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

void TestFormSettings::birthClamped() {
    QFETCH(TDateTime, birth);
    QFETCH(TDateTime, expected);
    TFormSettings form;
    form.SetBirth(birth);
    QCOMPARE(form.Birth(), expected);
    QCOMPARE(TFormSettings::MinBirth(), EncodeDateTime(1752, 10, 1));
    QCOMPARE(TFormSettings::MaxBirth(), EncodeDateTime(9999, 12, 31, 23, 59));
}

void TestFormSettings::changeSignals_data() {
    QTest::addColumn<FormAction>("action");
    QTest::addColumn<int>("appearance");
    QTest::addColumn<QVariantList>("english");
    QTest::addColumn<QVariantList>("names");

    const QVariantList none;
    QTest::newRow("Colors cleared") << FormAction([](TFormSettings& f) { f.SetColors(false); }) << 1 << none << none;
    QTest::newRow("Colors equal") << FormAction([](TFormSettings& f) { f.SetColors(true); }) << 0 << none << none;
    QTest::newRow("Times cleared") << FormAction([](TFormSettings& f) { f.SetTimes(false); }) << 1 << none << none;
    QTest::newRow("Times equal") << FormAction([](TFormSettings& f) { f.SetTimes(true); }) << 0 << none << none;
    QTest::newRow("Good changed") << FormAction([](TFormSettings& f) { f.SetGood(0x123456); }) << 1 << none << none;
    QTest::newRow("Good equal") << FormAction([](TFormSettings& f) { f.SetGood(Green); }) << 0 << none << none;
    QTest::newRow("Soso changed") << FormAction([](TFormSettings& f) { f.SetSoso(Red); }) << 1 << none << none;
    QTest::newRow("Bad changed") << FormAction([](TFormSettings& f) { f.SetBad(Green); }) << 1 << none << none;
    QTest::newRow("Bad equal") << FormAction([](TFormSettings& f) { f.SetBad(Red); }) << 0 << none << none;
    QTest::newRow("Names changed") << FormAction([](TFormSettings& f) { f.SetNames(QStringLiteral("Anna")); }) << 0
                                   << none << QVariantList{QStringLiteral("Anna")};
    QTest::newRow("Names equal") << FormAction([](TFormSettings& f) { f.SetNames(QString()); }) << 0 << none << none;
    QTest::newRow("English cleared") << FormAction([](TFormSettings& f) { f.SetEnglish(false); }) << 0
                                     << QVariantList{false} << none;
    QTest::newRow("English equal") << FormAction([](TFormSettings& f) { f.SetEnglish(true); }) << 0 << none << none;
    QTest::newRow("English back") << FormAction([](TFormSettings& f) {
        f.SetEnglish(false);
        f.SetEnglish(true);
    }) << 0 << QVariantList{false, true} << none;
    QTest::newRow("values without a handler") << FormAction([](TFormSettings& f) {
        f.SetMinimize(false);
        f.SetTips(false);
        f.SetPeriod(40);
        f.SetBirth(EncodeDateTime(1990, 1, 1));
    }) << 0 << none << none;
}

void TestFormSettings::changeSignals() {
    QFETCH(FormAction, action);
    QFETCH(int, appearance);
    QFETCH(QVariantList, english);
    QFETCH(QVariantList, names);

    TFormSettings form;
    QSignalSpy appearanceSpy(&form, &TFormSettings::AppearanceChanged);
    QSignalSpy englishSpy(&form, &TFormSettings::EnglishChanged);
    QSignalSpy namesSpy(&form, &TFormSettings::NamesChanged);
    action(form);

    QCOMPARE(appearanceSpy.count(), appearance);
    QVariantList englishArgs;
    for (const QList<QVariant>& call : englishSpy)
        englishArgs << call.at(0);
    QCOMPARE(englishArgs, english);
    QVariantList namesArgs;
    for (const QList<QVariant>& call : namesSpy)
        namesArgs << call.at(0);
    QCOMPARE(namesArgs, names);
}

void TestFormSettings::userChangesSignal() {
    TFormSettings form;
    QSignalSpy appearanceSpy(&form, &TFormSettings::AppearanceChanged);
    QSignalSpy namesSpy(&form, &TFormSettings::NamesChanged);

    QTest::mouseClick(Child<QCheckBox>(form, "CheckBoxColors"), Qt::LeftButton);
    QCOMPARE(form.Colors(), false);
    QCOMPARE(appearanceSpy.count(), 1);
    QTest::mouseClick(Child<QCheckBox>(form, "CheckBoxTimes"), Qt::LeftButton);
    QCOMPARE(appearanceSpy.count(), 2);

    QTest::keyClicks(Child<QLineEdit>(form, "EditNames"), QStringLiteral("Jo"));
    QCOMPARE(namesSpy.count(), 2);
    QCOMPARE(namesSpy.last().at(0).toString(), QStringLiteral("Jo"));
}

void TestFormSettings::escapeCloses_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("dialog") << "";
    QTest::newRow("EditNames") << "EditNames";
    QTest::newRow("SpinEditPeriod") << "SpinEditPeriod";
    QTest::newRow("DateTimePickerBirth") << "DateTimePickerBirth";
    QTest::newRow("CheckBoxTips") << "CheckBoxTips";
    QTest::newRow("ColorButtonGood") << "ColorButtonGood";
}

void TestFormSettings::escapeCloses() {
    QFETCH(QString, focus);
    TFormSettings form;
    form.SetNames(QStringLiteral("kept"));
    form.open();
    QVERIFY(form.isVisible());
    QWidget* target = focus.isEmpty() ? &form : form.findChild<QWidget*>(focus);
    QVERIFY(target);

    QTest::keyClick(target, Qt::Key_Enter);
    QVERIFY(form.isVisible());
    QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.Names(), QStringLiteral("kept"));
}

void TestFormSettings::colorButtonOpensColorDialog_data() {
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QColor>("choice");
    QTest::addColumn<TColor>("expected");
    QTest::addColumn<int>("emissions");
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
    QTimer::singleShot(0, &button, [&] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        offered = dialog->currentColor();
        dialog->setCurrentColor(choice);
        accept ? dialog->accept() : dialog->reject();
    });
    QTest::mouseClick(&button, Qt::LeftButton);

    QCOMPARE(offered, QColor(0xFF, 0x00, 0x00));
    QCOMPARE(button.ButtonColor(), expected);
    QCOMPARE(changed.count(), emissions);
    if (emissions)
        QCOMPARE(changed.first().at(0).value<TColor>(), expected);
}

void TestFormSettings::languageSwitch() {
    QVERIFY(QFile::exists(QStringLiteral(":/i18n/chronovital_ru.qm")));
    TFormSettings form;
    form.show();
    const auto* group = Child<QGroupBox>(form, "GroupBox2");
    const auto* label = Child<QLabel>(form, "Label2");
    const auto* english = Child<QCheckBox>(form, "CheckBoxEnglish");

    QTest::mouseClick(Child<QCheckBox>(form, "CheckBoxEnglish"), Qt::LeftButton);
    QCOMPARE(form.English(), false);
    QTRY_COMPARE(form.windowTitle(), QStringLiteral("Настройки"));
    QCOMPARE(group->title(), QStringLiteral("Пользователь"));
    QCOMPARE(label->text(), QStringLiteral("День и время рождения:"));
    QCOMPARE(english->text(), QStringLiteral("English"));
    QCOMPARE(QCoreApplication::translate("cv::TFormSettings", "Settings"), QStringLiteral("Настройки"));

    form.SetEnglish(true);
    QTRY_COMPARE(form.windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(group->title(), QStringLiteral("User"));
    QCOMPARE(label->text(), QStringLiteral("Day and time of birth:"));

    // A dialog that goes away in Russian takes its translator with it.
    {
        TFormSettings russian;
        russian.SetEnglish(false);
        QCOMPARE(QCoreApplication::translate("cv::TFormSettings", "Program"), QStringLiteral("Программа"));
    }
    QCOMPARE(QCoreApplication::translate("cv::TFormSettings", "Program"), QStringLiteral("Program"));
}

QTEST_MAIN(TestFormSettings)
#include "test_form_settings.moc"
