/*
 * A settings dialog without OK or Cancel: each edit goes to the store at once, and the store's
 * Changed signal brings the controls back in line through ShowStore. ShowValue keeps this circle
 * from running on, since it skips equal values and blocks signals while it sets others. The alert
 * controls are gathered into one choice by StoreAlerts, the others reach a store setter of their
 * own. Controls stand at fixed places; after a change of captions or font, ArrangeColumns measures
 * the check boxes and widens the two columns and the dialog to suit.
 */
#include "settings/FormSettings.h"

#include "platform/qt/Fonts.h"
#include "platform/qt/Place.h"
#include "settings/ColorButton.h"
#include "settings/InterfaceLanguage.h"
#include "settings/SettingsStore.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimeEdit>

#include <algorithm>
#include <vector>

namespace cv {

namespace {

constexpr int ContentBorder = 5;
constexpr int GroupWidth = 210;
// The tip period's field, to the right of its check box.
constexpr int PeriodLeft = 150;
// The alerts' column holds the meridians' whole names, the longest in Russian.
constexpr int AlertsWidth = 320;
// The group box frame is 2 px wide; its caption takes the top of the box.
constexpr int GroupFrame = 2;
constexpr int GroupCaption = 16;

// The picker works in UTC so that a birth time inside a daylight-saving gap is kept as typed.
QDateTime ToPickerValue(TDateTime t) {
    const DateTimeParts p = DecodeDateTime(t);
    return QDateTime(QDate(p.Year, p.Month, p.Day), QTime(p.Hour, p.Minute, p.Second, p.Millisecond),
                     Qt::UTC);
}

// Takes the fields as they stand, with no zone conversion, so a value from ToPickerValue comes
// back as the same date and time.
TDateTime FromPickerValue(const QDateTime& value) {
    const QDate d = value.date();
    const QTime t = value.time();
    return EncodeDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec());
}

// A group box whose children are placed in client coordinates, like the layout table gives them.
QWidget* AddGroup(QWidget* parent, QGroupBox*& box, const char* name, int top, int height,
                  int left = ContentBorder, int width = GroupWidth) {
    box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(left, top, width, height);
    auto* client = new QWidget(box);
    // A box of 210 by 150 gets a client of 206 by 132 at (2, 16). SetColumn finds this client as
    // the box's direct child widget, so no other widget should be put straight into the box.
    client->setGeometry(GroupFrame, GroupCaption, width - 2 * GroupFrame, height - GroupCaption - GroupFrame);
    return client;
}

using platform::Place;
using platform::PlaceLabel;

// Check boxes keep their designed width and grow only when a translated caption would be cut,
// never beyond the room to their right.
void FitCheckBox(QCheckBox* box, int designWidth, int room) {
    // The room has the last word, even over the designed width: designed 111 with a caption
    // needing 130 gives 130, but only 120 if the room is 120.
    const int width = std::min(std::max(designWidth, box->sizeHint().width()), room);
    box->resize(width, box->height());
}

// The width of a group box whose check boxes show their whole captions, at least its designed
// width: the system's font may draw a caption wider than it drew where the column was designed
// (Windows draws the Russian ones some pixels wider than Linux).
int ColumnWidth(int designWidth, const std::vector<QCheckBox*>& boxes) {
    int width = designWidth;
    // Adds 5 pixels of margin and both frame edges, because a check box's x counts from the
    // client: at x 5 with a hint of 206, the column needs 5 + 206 + 5 + 4 = 220.
    for (const QCheckBox* box : boxes)
        width = std::max(width, box->x() + box->sizeHint().width() + 5 + 2 * GroupFrame);
    return width;
}

// A group box of the column at left, width wide; its client follows.
void SetColumn(QGroupBox* box, int left, int width) {
    box->setGeometry(left, box->y(), width, box->height());
    if (auto* client = box->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        client->resize(width - 2 * GroupFrame, client->height());
}

// A control takes a value only when it shows another one, so that the text cursor stays where the
// user is typing, and with its signals blocked, so that showing a value never writes it back.
template <typename Control, typename Value, typename Get, typename Set>
void ShowValue(Control* control, const Value& value, Get get, Set set) {
    // Also ends the round trip of an edit: the store already holds what the control shows, so
    // nothing is set again.
    if ((control->*get)() == value)
        return;
    // Only the control's signals are held back, until the function returns; its display still
    // updates, as with the colour button's swatch.
    const QSignalBlocker blocker(control);
    (control->*set)(value);
}

} // namespace

TFormSettings::TFormSettings(TSettingsStore& store, QWidget* parent) : QDialog(parent), Store(store) {
    setObjectName(QStringLiteral("FormSettings"));
    setModal(true);
    // CustomizeWindowHint turns off the default title bar buttons, so just the title and the close
    // button named here are asked for.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(platform::TahomaFont(13));

    // The order matters. Setting ranges and adding items in CreateControls can change a control's
    // value and emit signals; connected earlier, those would overwrite the store. RetranslateUi
    // measures captions and so needs the controls to exist.
    CreateControls();
    ShowStore();
    ConnectControls();
    RetranslateUi();
    // ShowStore leaves the picker's locale alone, so the first one is set here and later ones
    // follow LanguageChanged.
    ShowPickerLanguage(Store.Language());
}

// Coordinates are relative to each group's client. Captions stay empty until RetranslateUi, and
// the widths given here are starting values that ArrangeColumns may change.
void TFormSettings::CreateControls() {
    QWidget* program = AddGroup(this, GroupBox1, "GroupBox1", 5, 150);
    CheckBoxMinimize = Place<QCheckBox>(program, "CheckBoxMinimize", {5, 5, 111, 20});
    CheckBoxTips = Place<QCheckBox>(program, "CheckBoxTips", {5, 30, 113, 20});
    SpinEditPeriod = Place<QSpinBox>(program, "SpinEditPeriod", {PeriodLeft, 26, 50, 24});
    CheckBoxColors = Place<QCheckBox>(program, "CheckBoxColors", {5, 55, 138, 20});
    CheckBoxTimes = Place<QCheckBox>(program, "CheckBoxTimes", {5, 80, 127, 20});
    CheckBoxEnglish = Place<QCheckBox>(program, "CheckBoxEnglish", {6, 105, 60, 20});

    QWidget* periods = AddGroup(this, GroupBox3, "GroupBox3", 160, 130);
    Label3 = PlaceLabel(periods, "Label3", {5, 10});
    ColorButtonGood = Place<TColorButton>(periods, "ColorButtonGood", {125, 5, 75, 25});
    Label4 = PlaceLabel(periods, "Label4", {6, 35});
    ColorButtonSoso = Place<TColorButton>(periods, "ColorButtonSoso", {125, 30, 75, 25});
    Label5 = PlaceLabel(periods, "Label5", {5, 60});
    ColorButtonBad = Place<TColorButton>(periods, "ColorButtonBad", {125, 55, 75, 25});
    LabelPalette = PlaceLabel(periods, "LabelPalette", {5, 87});
    // Gets its two items while still nameless, so that ShowStore can select one by index before
    // RetranslateUi gives them their texts.
    ComboBoxPalette = Place<QComboBox>(periods, "ComboBoxPalette", {75, 82, 125, 25});
    // In the order of TPalette.
    ComboBoxPalette->addItems({QString(), QString()});
    LabelPalette->setBuddy(ComboBoxPalette);

    QWidget* user = AddGroup(this, GroupBox2, "GroupBox2", 295, 115);
    Label1 = PlaceLabel(user, "Label1", {6, 5});
    EditNames = Place<QLineEdit>(user, "EditNames", {6, 20, 195, 24});
    Label2 = PlaceLabel(user, "Label2", {6, 50});
    DateTimePickerBirth = Place<QDateTimeEdit>(user, "DateTimePickerBirth", {5, 65, 195, 24});

    // The height makes this box end level with the left column: GroupBox2 has its bottom at 295 +
    // 115 - 1 = 409, so the height is 405 and, from top 5, the bottom is again 409. The left edge
    // is 5 + 210 + 5 = 220.
    QWidget* alerts = AddGroup(this, GroupBoxAlerts, "GroupBoxAlerts", 5, GroupBox2->geometry().bottom() - 4,
                               ContentBorder + GroupWidth + ContentBorder, AlertsWidth);
    // Rows are 19 pixels apart. The twelfth starts at 5 + 19 * 11 = 214 and ends at 233, clear of
    // the next check box at 240; a taller row would run into it.
    for (int i = 0; i < MeridianCount; ++i) {
        const QByteArray name = "CheckBoxAlertMeridian" + QByteArray::number(i);
        CheckBoxAlertMeridians[static_cast<std::size_t>(i)] =
            Place<QCheckBox>(alerts, name.constData(), {5, 5 + 19 * i, AlertsWidth - 14, 19});
    }
    CheckBoxAlertZones = Place<QCheckBox>(alerts, "CheckBoxAlertZones", {5, 240, AlertsWidth - 14, 20});
    CheckBoxAlertPoints = Place<QCheckBox>(alerts, "CheckBoxAlertPoints", {5, 260, AlertsWidth - 14, 20});
    LabelAlertBefore = PlaceLabel(alerts, "LabelAlertBefore", {5, 292});
    SpinEditAlertBefore = Place<QSpinBox>(alerts, "SpinEditAlertBefore", {150, 287, 50, 24});
    LabelQuiet = PlaceLabel(alerts, "LabelQuiet", {5, 318});
    TimeEditQuietFrom = Place<QTimeEdit>(alerts, "TimeEditQuietFrom", {5, 334, 90, 24});
    TimeEditQuietTo = Place<QTimeEdit>(alerts, "TimeEditQuietTo", {110, 334, 90, 24});
    SpinEditAlertBefore->setRange(0, TAlertChoice::MaxMinutesBefore);
    LabelAlertBefore->setBuddy(SpinEditAlertBefore);
    LabelQuiet->setBuddy(TimeEditQuietFrom);
    for (QTimeEdit* edit : {TimeEditQuietFrom, TimeEditQuietTo})
        edit->setDisplayFormat(QStringLiteral("HH:mm"));

    SpinEditPeriod->setRange(TSettingsStore::MinPeriod, TSettingsStore::MaxPeriod);
    EditNames->setMaxLength(TSettingsStore::MaxNamesLength);
    // Must match the UTC values of ToPickerValue; in local time, the comparison in ShowStore and
    // the value read back would depend on the computer's zone.
    DateTimePickerBirth->setTimeSpec(Qt::UTC);
    // ShowPickerLanguage relies on this: calendarWidget() returns null unless the popup is on and
    // the display format has a date part.
    DateTimePickerBirth->setCalendarPopup(true);
    DateTimePickerBirth->setDisplayFormat(QStringLiteral("d MMMM yyyy HH:mm"));
    DateTimePickerBirth->setDateTimeRange(ToPickerValue(TSettingsStore::MinBirth()),
                                          ToPickerValue(TSettingsStore::MaxBirth()));
}

void TFormSettings::ConnectControls() {
    // The store is the receiver, so that an edit cannot reach a store that has gone.
    connect(CheckBoxMinimize, &QCheckBox::toggled, &Store, &TSettingsStore::SetMinimize);
    connect(CheckBoxTips, &QCheckBox::toggled, &Store, &TSettingsStore::SetTips);
    connect(SpinEditPeriod, &QSpinBox::valueChanged, &Store, &TSettingsStore::SetPeriod);
    connect(CheckBoxColors, &QCheckBox::toggled, &Store, &TSettingsStore::SetColors);
    connect(CheckBoxTimes, &QCheckBox::toggled, &Store, &TSettingsStore::SetTimes);
    // The check box stands for a choice between two languages, so clearing it means Russian; a
    // third language would need another control.
    connect(CheckBoxEnglish, &QCheckBox::toggled, &Store,
            [this](bool checked) { Store.SetLanguage(checked ? TLanguage::English : TLanguage::Russian); });
    connect(ColorButtonGood, &TColorButton::ColorChanged, &Store, &TSettingsStore::SetGood);
    connect(ColorButtonSoso, &TColorButton::ColorChanged, &Store, &TSettingsStore::SetSoso);
    connect(ColorButtonBad, &TColorButton::ColorChanged, &Store, &TSettingsStore::SetBad);
    TSettingsStore* palette = &Store;
    // The index is cast straight to TPalette, so the items must keep the order of its values.
    connect(ComboBoxPalette, &QComboBox::currentIndexChanged, palette,
            [palette](int index) { palette->SetPalette(static_cast<TPalette>(index)); });
    connect(EditNames, &QLineEdit::textChanged, &Store, &TSettingsStore::SetNames);
    TSettingsStore* store = &Store;
    connect(DateTimePickerBirth, &QDateTimeEdit::dateTimeChanged, store,
            [store](const QDateTime& value) { store->SetBirth(FromPickerValue(value)); });

    // The store takes the alerts as one value, so a change in any of these controls sends them
    // all. The signals' arguments are dropped, and StoreAlerts reads the controls itself.
    for (QCheckBox* box : CheckBoxAlertMeridians)
        connect(box, &QCheckBox::toggled, this, &TFormSettings::StoreAlerts);
    connect(CheckBoxAlertZones, &QCheckBox::toggled, this, &TFormSettings::StoreAlerts);
    connect(CheckBoxAlertPoints, &QCheckBox::toggled, this, &TFormSettings::StoreAlerts);
    connect(SpinEditAlertBefore, &QSpinBox::valueChanged, this, &TFormSettings::StoreAlerts);
    connect(TimeEditQuietFrom, &QTimeEdit::timeChanged, this, &TFormSettings::StoreAlerts);
    connect(TimeEditQuietTo, &QTimeEdit::timeChanged, this, &TFormSettings::StoreAlerts);

    // If the store keeps a value other than the one typed, this is also how the control comes to
    // show the kept one.
    connect(&Store, &TSettingsStore::Changed, this, &TFormSettings::ShowStore);
    connect(&Store, &TSettingsStore::LanguageChanged, this, &TFormSettings::ShowPickerLanguage);
}

void TFormSettings::ShowPickerLanguage(TLanguage language) {
    const QLocale locale = LocaleOf(language);
    DateTimePickerBirth->setLocale(locale);
    // The calendar is a window of its own, which a locale set on the field does not reach.
    DateTimePickerBirth->calendarWidget()->setLocale(locale);
}

// May run at any time and as often as needed, since controls that already agree with the store are
// left untouched.
void TFormSettings::ShowStore() {
    ShowValue(CheckBoxMinimize, Store.Minimize(), &QCheckBox::isChecked, &QCheckBox::setChecked);
    ShowValue(CheckBoxTips, Store.Tips(), &QCheckBox::isChecked, &QCheckBox::setChecked);
    ShowValue(SpinEditPeriod, Store.Period(), &QSpinBox::value, &QSpinBox::setValue);
    ShowValue(CheckBoxColors, Store.Colors(), &QCheckBox::isChecked, &QCheckBox::setChecked);
    ShowValue(CheckBoxTimes, Store.Times(), &QCheckBox::isChecked, &QCheckBox::setChecked);
    ShowValue(CheckBoxEnglish, Store.Language() == TLanguage::English, &QCheckBox::isChecked,
              &QCheckBox::setChecked);
    ShowValue(ColorButtonGood, Store.Good(), &TColorButton::ButtonColor, &TColorButton::SetButtonColor);
    ShowValue(ColorButtonSoso, Store.Soso(), &TColorButton::ButtonColor, &TColorButton::SetButtonColor);
    ShowValue(ColorButtonBad, Store.Bad(), &TColorButton::ButtonColor, &TColorButton::SetButtonColor);
    ShowValue(ComboBoxPalette, static_cast<int>(Store.Palette()), &QComboBox::currentIndex,
              &QComboBox::setCurrentIndex);
    // The user's own colours show only in the designed palette; the others are fixed.
    for (TColorButton* button : {ColorButtonGood, ColorButtonSoso, ColorButtonBad})
        button->setEnabled(Store.Palette() == TPalette::Designed);
    ShowValue(EditNames, Store.Names(), &QLineEdit::text, &QLineEdit::setText);
    ShowValue(DateTimePickerBirth, ToPickerValue(Store.Birth()), &QDateTimeEdit::dateTime,
              &QDateTimeEdit::setDateTime);

    // Blocked signals matter most here: otherwise the first check box set would run StoreAlerts,
    // which would collect the old values of the controls still waiting and write them over the
    // choice being shown.
    const TAlertChoice& alerts = Store.Alerts();
    for (int i = 0; i < MeridianCount; ++i)
        ShowValue(CheckBoxAlertMeridians[static_cast<std::size_t>(i)], alerts.Meridians.test(static_cast<std::size_t>(i)),
                  &QCheckBox::isChecked, &QCheckBox::setChecked);
    ShowValue(CheckBoxAlertZones, alerts.GoodZones, &QCheckBox::isChecked, &QCheckBox::setChecked);
    ShowValue(CheckBoxAlertPoints, alerts.LuckyPoints, &QCheckBox::isChecked, &QCheckBox::setChecked);
    ShowValue(SpinEditAlertBefore, alerts.MinutesBefore, &QSpinBox::value, &QSpinBox::setValue);
    // Splits the minute of the day, 1350 giving 22:30. It has to lie in 0..1439, as QTime is
    // invalid for an hour of 24 or a negative part.
    ShowValue(TimeEditQuietFrom, QTime(alerts.QuietFrom / 60, alerts.QuietFrom % 60), &QTimeEdit::time,
              &QTimeEdit::setTime);
    ShowValue(TimeEditQuietTo, QTime(alerts.QuietTo / 60, alerts.QuietTo % 60), &QTimeEdit::time,
              &QTimeEdit::setTime);
}

// Starts from a default choice, not from the stored one, so a field added to TAlertChoice without
// being filled here would fall back to its default at each edit.
void TFormSettings::StoreAlerts() {
    TAlertChoice alerts;
    for (int i = 0; i < MeridianCount; ++i)
        alerts.Meridians.set(static_cast<std::size_t>(i), CheckBoxAlertMeridians[static_cast<std::size_t>(i)]->isChecked());
    alerts.GoodZones = CheckBoxAlertZones->isChecked();
    alerts.LuckyPoints = CheckBoxAlertPoints->isChecked();
    alerts.MinutesBefore = SpinEditAlertBefore->value();
    // The inverse of the split in ShowStore: 22:30 gives 22 * 60 + 30 = 1350. A start later than
    // the end is passed on as it is.
    const auto minuteOf = [](const QTime& time) { return time.hour() * 60 + time.minute(); };
    alerts.QuietFrom = minuteOf(TimeEditQuietFrom->time());
    alerts.QuietTo = minuteOf(TimeEditQuietTo->time());
    Store.SetAlerts(alerts);
}

// The names come from the caller, in the order of the meridian numbers. RetranslateUi does not
// touch these captions, so after a change of language they have to be passed in again.
void TFormSettings::SetMeridianNames(const std::array<QString, MeridianCount>& names) {
    for (int i = 0; i < MeridianCount; ++i) {
        QCheckBox* box = CheckBoxAlertMeridians[static_cast<std::size_t>(i)];
        box->setText(names[static_cast<std::size_t>(i)]);
    }
    // The new captions may need a wider column, which also changes the size of the dialog.
    ArrangeColumns();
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
    LabelPalette->setText(tr("Palette:"));
    // Renaming the items in place keeps the selection; clearing and refilling the list would
    // change the current index and send that to the store.
    ComboBoxPalette->setItemText(static_cast<int>(TPalette::Designed), tr("Designed"));
    ComboBoxPalette->setItemText(static_cast<int>(TPalette::ColourBlind), tr("Color-blind"));
    ComboBoxPalette->setAccessibleName(tr("Palette"));
    GroupBox2->setTitle(tr("User"));
    Label1->setText(tr("Name:"));
    Label2->setText(tr("Day and time of birth:"));
    GroupBoxAlerts->setTitle(tr("Alerts"));
    CheckBoxAlertZones->setText(tr("Start of the good zone"));
    CheckBoxAlertPoints->setText(tr("Lucky points"));
    LabelAlertBefore->setText(tr("Minutes early:"));
    LabelQuiet->setText(tr("Quiet hours:"));
    // The two fields share one visible label, whose buddy is the first, so each needs a name of
    // its own for screen readers.
    TimeEditQuietFrom->setAccessibleName(tr("Quiet hours from"));
    TimeEditQuietTo->setAccessibleName(tr("Quiet hours until"));

    // Comes after the texts above, because the check boxes are measured by the captions they hold
    // now.
    ArrangeColumns();
    for (QLabel* label : {Label1, Label2, Label3, Label4, Label5, LabelPalette, LabelAlertBefore, LabelQuiet})
        label->adjustSize();
}

// Works in a fixed order: the period's field is moved first, its right edge helps to set the left
// column's width, that width places the alerts' column, and the check boxes are fitted last into
// the room that results.
void TFormSettings::ArrangeColumns() {
    // The period's field moves right where the tip's caption needs the room.
    SpinEditPeriod->move(std::max(PeriodLeft, CheckBoxTips->x() + CheckBoxTips->sizeHint().width() + 5),
                         SpinEditPeriod->y());
    // CheckBoxTips is not in the list because the field to its right already lies beyond its
    // caption. At its designed place the field asks for 199 + 1 + 6 + 4 = 210, exactly GroupWidth;
    // pushed to 170 by a long caption, it asks for 230.
    const int programWidth =
        std::max(ColumnWidth(GroupWidth, {CheckBoxMinimize, CheckBoxColors, CheckBoxTimes, CheckBoxEnglish}),
                 SpinEditPeriod->geometry().right() + 1 + 6 + 2 * GroupFrame);
    std::vector<QCheckBox*> alertBoxes(CheckBoxAlertMeridians.begin(), CheckBoxAlertMeridians.end());
    alertBoxes.push_back(CheckBoxAlertZones);
    alertBoxes.push_back(CheckBoxAlertPoints);
    const int alertsWidth = ColumnWidth(AlertsWidth, alertBoxes);
    // The three boxes stacked on the left share one width, so a long caption in the first widens
    // the others too.
    for (QGroupBox* box : {GroupBox1, GroupBox3, GroupBox2})
        SetColumn(box, ContentBorder, programWidth);
    SetColumn(GroupBoxAlerts, ContentBorder + programWidth + ContentBorder, alertsWidth);

    // What is left of the client from x 5 to its right edge: 210 - 4 - 5 = 201. CheckBoxEnglish
    // starts at 6 and so gets one pixel less below.
    const int programRoom = programWidth - 2 * GroupFrame - 5;
    FitCheckBox(CheckBoxMinimize, 111, programRoom);
    // The box starts at 5, so this room lets it reach just up to the field without covering it.
    FitCheckBox(CheckBoxTips, 113, SpinEditPeriod->x() - 5);
    FitCheckBox(CheckBoxColors, 138, programRoom);
    FitCheckBox(CheckBoxTimes, 127, programRoom);
    FitCheckBox(CheckBoxEnglish, 60, programRoom - 1);
    // A check box takes clicks on its box and caption only: each is as wide as they are.
    for (QCheckBox* box : alertBoxes)
        FitCheckBox(box, 0, alertsWidth - 2 * GroupFrame - 5);
    // Follows the right edge of the alerts and the bottom of the left column. With the designed
    // widths this is 220 + 320 + 5 = 545 by 295 + 115 + 5 = 415; the height stays the same, as the
    // columns change in width only.
    setFixedSize(GroupBoxAlerts->geometry().right() + 1 + ContentBorder,
                 GroupBox2->geometry().bottom() + 1 + ContentBorder);
}

void TFormSettings::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    // The dialog's own font comes before its controls.
    else if (event->type() == QEvent::FontChange && GroupBoxAlerts != nullptr)
        ArrangeColumns();
    // The base class gets the event in every case, after the dialog's own work.
    QDialog::changeEvent(event);
}

void TFormSettings::keyPressEvent(QKeyEvent* event) {
    if (!FormKeyPress(event))
        QDialog::keyPressEvent(event);
}

// Returns true when the key has been used up. Escape with a modifier, like any other key, is left
// to QDialog.
bool TFormSettings::FormKeyPress(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier)
        return false;
    event->accept();
    // Closes the dialog without undoing anything: the edits are already in the store.
    reject();
    return true;
}

} // namespace cv
