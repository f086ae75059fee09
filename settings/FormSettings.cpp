#include "settings/FormSettings.h"

#include "platform/Fonts.h"
#include "settings/ColorButton.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace cv {

namespace {

constexpr TColor DesignGood = RGBColor(0x00, 0x80, 0x00);   // clGreen
constexpr TColor DesignSoso = RGBColor(0xFF, 0xFF, 0x00);   // clYellow
constexpr TColor DesignBad = RGBColor(0xFF, 0x00, 0x00);    // clRed
constexpr int ContentBorder = 5;
constexpr int GroupWidth = 210;
// The group box frame is 2 px wide; its caption takes the top of the box.
constexpr int GroupFrame = 2;
constexpr int GroupCaption = 16;

const QString RussianTranslation = QStringLiteral(":/i18n/chronovital_ru.qm");

// The picker works in UTC so that a birth time inside a daylight-saving gap is kept as typed.
QDateTime ToPickerValue(TDateTime t) {
    const DateTimeParts p = DecodeDateTime(t);
    return QDateTime(QDate(p.year, p.month, p.day), QTime(p.hour, p.minute, p.second, p.millisecond),
                     Qt::UTC);
}

TDateTime FromPickerValue(const QDateTime& value) {
    const QDate d = value.date();
    const QTime t = value.time();
    return EncodeDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec());
}

// A group box whose children are placed in client coordinates, like the layout table gives them.
QWidget* AddGroup(QWidget* parent, QGroupBox*& box, const char* name, int top, int height) {
    box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(ContentBorder, top, GroupWidth, height);
    auto* client = new QWidget(box);
    client->setGeometry(GroupFrame, GroupCaption, GroupWidth - 2 * GroupFrame, height - GroupCaption - GroupFrame);
    return client;
}

template <typename T>
T* Place(QWidget* parent, const char* name, const QRect& geometry) {
    auto* widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel* PlaceLabel(QWidget* parent, const char* name, QPoint at) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->move(at);
    return label;
}

// Check boxes keep their designed width and grow only when a translated caption would be cut,
// never beyond the room to their right.
void FitCheckBox(QCheckBox* box, int designWidth, int room) {
    const int width = std::min(std::max(designWidth, box->sizeHint().width()), room);
    box->resize(width, box->height());
}

} // namespace

TDateTime TFormSettings::MinBirth() { return EncodeDateTime(1752, 10, 1); }
TDateTime TFormSettings::MaxBirth() { return EncodeDateTime(9999, 12, 31, 23, 59); }

TFormSettings::TFormSettings(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormSettings"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(platform::TahomaFont(13));

    CreateControls();
    setFixedSize(ContentBorder + GroupWidth + ContentBorder, GroupBox2->geometry().bottom() + 1 + ContentBorder);

    // Loading can fail only in a build without translations; the dialog then stays in English.
    (void)m_russian.load(RussianTranslation);

    connect(CheckBoxEnglish, &QCheckBox::toggled, this, &TFormSettings::CheckBoxEnglishChange);
    connect(CheckBoxColors, &QCheckBox::toggled, this, &TFormSettings::CheckBoxColorsChange);
    connect(CheckBoxTimes, &QCheckBox::toggled, this, &TFormSettings::CheckBoxColorsChange);
    for (TColorButton* button : {ColorButtonGood, ColorButtonSoso, ColorButtonBad})
        connect(button, &TColorButton::ColorChanged, this, &TFormSettings::CheckBoxColorsChange);
    connect(EditNames, &QLineEdit::textChanged, this, &TFormSettings::EditNamesChange);

    RetranslateUi();
}

TFormSettings::~TFormSettings() {
    if (m_russianInstalled)
        QCoreApplication::removeTranslator(&m_russian);
}

void TFormSettings::CreateControls() {
    QWidget* program = AddGroup(this, GroupBox1, "GroupBox1", 5, 150);
    CheckBoxMinimize = Place<QCheckBox>(program, "CheckBoxMinimize", {5, 5, 111, 20});
    CheckBoxTips = Place<QCheckBox>(program, "CheckBoxTips", {5, 30, 113, 20});
    SpinEditPeriod = Place<QSpinBox>(program, "SpinEditPeriod", {150, 26, 50, 24});
    CheckBoxColors = Place<QCheckBox>(program, "CheckBoxColors", {5, 55, 138, 20});
    CheckBoxTimes = Place<QCheckBox>(program, "CheckBoxTimes", {5, 80, 127, 20});
    CheckBoxEnglish = Place<QCheckBox>(program, "CheckBoxEnglish", {6, 105, 60, 20});

    QWidget* periods = AddGroup(this, GroupBox3, "GroupBox3", 160, 105);
    Label3 = PlaceLabel(periods, "Label3", {5, 10});
    ColorButtonGood = Place<TColorButton>(periods, "ColorButtonGood", {125, 5, 75, 25});
    Label4 = PlaceLabel(periods, "Label4", {6, 35});
    ColorButtonSoso = Place<TColorButton>(periods, "ColorButtonSoso", {125, 30, 75, 25});
    Label5 = PlaceLabel(periods, "Label5", {5, 60});
    ColorButtonBad = Place<TColorButton>(periods, "ColorButtonBad", {125, 55, 75, 25});

    QWidget* user = AddGroup(this, GroupBox2, "GroupBox2", 270, 115);
    Label1 = PlaceLabel(user, "Label1", {6, 5});
    EditNames = Place<QLineEdit>(user, "EditNames", {6, 20, 195, 24});
    Label2 = PlaceLabel(user, "Label2", {6, 50});
    DateTimePickerBirth = Place<QDateTimeEdit>(user, "DateTimePickerBirth", {5, 65, 195, 24});

    for (QCheckBox* box : {CheckBoxMinimize, CheckBoxTips, CheckBoxColors, CheckBoxTimes, CheckBoxEnglish})
        box->setChecked(true);
    SpinEditPeriod->setRange(MinPeriod, MaxPeriod);
    SpinEditPeriod->setValue(MinPeriod);
    ColorButtonGood->SetButtonColor(DesignGood);
    ColorButtonSoso->SetButtonColor(DesignSoso);
    ColorButtonBad->SetButtonColor(DesignBad);
    EditNames->setMaxLength(MaxNamesLength);
    DateTimePickerBirth->setTimeSpec(Qt::UTC);
    DateTimePickerBirth->setCalendarPopup(true);
    DateTimePickerBirth->setDisplayFormat(QStringLiteral("d MMMM yyyy HH:mm"));
    DateTimePickerBirth->setDateTimeRange(ToPickerValue(MinBirth()), ToPickerValue(MaxBirth()));
    DateTimePickerBirth->setDateTime(ToPickerValue(EncodeDateTime(2020, 2, 5, 14, 39)));
}

void TFormSettings::RetranslateUi() {
    setWindowTitle(tr("Settings"));
    GroupBox1->setTitle(tr("Program"));
    CheckBoxMinimize->setText(tr("Minimize to tray"));
    CheckBoxTips->setText(tr("Tip every (min):"));
    CheckBoxColors->setText(tr("Show meridian color"));
    CheckBoxTimes->setText(tr("Show time periods"));
    CheckBoxEnglish->setText(tr("English"));
    GroupBox3->setTitle(tr("Periods"));
    Label3->setText(tr("Good:"));
    Label4->setText(tr("50/50:"));
    Label5->setText(tr("Bad:"));
    GroupBox2->setTitle(tr("User"));
    Label1->setText(tr("Name:"));
    Label2->setText(tr("Day and time of birth:"));

    const int clientWidth = GroupWidth - 2 * GroupFrame;
    FitCheckBox(CheckBoxMinimize, 111, clientWidth - 5);
    FitCheckBox(CheckBoxTips, 113, SpinEditPeriod->x() - 5);
    FitCheckBox(CheckBoxColors, 138, clientWidth - 5);
    FitCheckBox(CheckBoxTimes, 127, clientWidth - 5);
    FitCheckBox(CheckBoxEnglish, 60, clientWidth - 6);
    for (QLabel* label : {Label1, Label2, Label3, Label4, Label5})
        label->adjustSize();
}

void TFormSettings::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void TFormSettings::keyPressEvent(QKeyEvent* event) {
    if (!FormKeyPress(event))
        QDialog::keyPressEvent(event);
}

bool TFormSettings::FormKeyPress(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier)
        return false;
    event->accept();
    reject();
    return true;
}

void TFormSettings::CheckBoxEnglishChange() {
    const bool english = CheckBoxEnglish->isChecked();
    if (english && m_russianInstalled) {
        QCoreApplication::removeTranslator(&m_russian);
        m_russianInstalled = false;
    } else if (!english && !m_russianInstalled) {
        m_russianInstalled = QCoreApplication::installTranslator(&m_russian);
    }
    emit EnglishChanged(english);
}

void TFormSettings::CheckBoxColorsChange() { emit AppearanceChanged(); }

void TFormSettings::EditNamesChange() { emit NamesChanged(EditNames->text()); }

bool TFormSettings::Minimize() const { return CheckBoxMinimize->isChecked(); }
void TFormSettings::SetMinimize(bool value) { CheckBoxMinimize->setChecked(value); }
bool TFormSettings::Tips() const { return CheckBoxTips->isChecked(); }
void TFormSettings::SetTips(bool value) { CheckBoxTips->setChecked(value); }
int TFormSettings::Period() const { return SpinEditPeriod->value(); }
void TFormSettings::SetPeriod(int minutes) { SpinEditPeriod->setValue(std::clamp(minutes, MinPeriod, MaxPeriod)); }
bool TFormSettings::Colors() const { return CheckBoxColors->isChecked(); }
void TFormSettings::SetColors(bool value) { CheckBoxColors->setChecked(value); }
bool TFormSettings::Times() const { return CheckBoxTimes->isChecked(); }
void TFormSettings::SetTimes(bool value) { CheckBoxTimes->setChecked(value); }
bool TFormSettings::English() const { return CheckBoxEnglish->isChecked(); }
void TFormSettings::SetEnglish(bool value) { CheckBoxEnglish->setChecked(value); }
TColor TFormSettings::Good() const { return ColorButtonGood->ButtonColor(); }
void TFormSettings::SetGood(TColor color) { ColorButtonGood->SetButtonColor(color); }
TColor TFormSettings::Soso() const { return ColorButtonSoso->ButtonColor(); }
void TFormSettings::SetSoso(TColor color) { ColorButtonSoso->SetButtonColor(color); }
TColor TFormSettings::Bad() const { return ColorButtonBad->ButtonColor(); }
void TFormSettings::SetBad(TColor color) { ColorButtonBad->SetButtonColor(color); }
QString TFormSettings::Names() const { return EditNames->text(); }
void TFormSettings::SetNames(const QString& names) { EditNames->setText(names.left(MaxNamesLength)); }
TDateTime TFormSettings::Birth() const { return FromPickerValue(DateTimePickerBirth->dateTime()); }

void TFormSettings::SetBirth(TDateTime birth) {
    if (!std::isfinite(birth))
        return;
    DateTimePickerBirth->setDateTime(ToPickerValue(std::clamp(birth, MinBirth(), MaxBirth())));
}

} // namespace cv
