/*
 * Lays out the digits, step arrows and command buttons at fixed pixel positions and fills the
 * digits from the shared shown state. An arrow click only leaves the header as a signal with its
 * direction; nothing here changes the date. Whoever moves the date must call MakeDate afterwards,
 * which reads the state and the settings' language afresh. A language change renames the arrows at
 * once, while the month's abbreviation follows at the next MakeDate.
 */
#include "view/Header.h"

#include "canvas/Canvas.h"
#include "model/MeridianTables.h"
#include "model/ShownState.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Place.h"
#include "settings/SettingsStore.h"
#include "view/ImageList.h"
#include "view/PaintBox.h"
#include "view/UpDown.h"

#include <QEvent>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

namespace cv {

namespace {

// Also the distance between neighbouring buttons: their left edges run 445, 505, 565 and so on, so
// a new width means new positions in the constructor.
constexpr int ButtonWidth = 60;
constexpr int ButtonFontSize = 11;
constexpr int DigitsFontSize = 24;

using platform::Place;

// The date and time digits.
QLabel* PlaceLabel(QWidget* parent, const char* name, QPoint at) {
    QLabel* label = platform::PlaceLabel(parent, name, at);
    label->setFont(platform::TahomaFont(DigitsFontSize));
    return label;
}

QToolButton* PlaceButton(QWidget* parent, const char* name, int left) {
    auto* button = Place<QToolButton>(parent, name, {left, 0, ButtonWidth, THeader::DesignHeight});
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(TImageList::PictureSize, TImageList::PictureSize));
    button->setAutoRaise(true);
    // Tab reaches the button, but a mouse click does not move the focus to it, so the widget in
    // use keeps the keyboard.
    button->setFocusPolicy(Qt::TabFocus);
    button->setFont(platform::TahomaFont(ButtonFontSize));
    return button;
}

// Only a label whose text changed is measured again: the clock's tick changes the seconds alone.
void SetLabelText(QLabel* label, const QString& text) {
    if (label->text() == text)
        return;
    label->setText(text);
    // The labels are placed by hand and sit in no layout, so nothing else would widen them; a
    // longer text would be cut off at the old width.
    label->adjustSize();
}

// Two is the least width, not a limit: 7 gives "07" and 12 stays "12".
QString TwoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

} // namespace

THeader::THeader(const TShownState& state, const TSettingsStore& settings, const TImageList& images,
                 QWidget* parent)
    : QWidget(parent), State(state), Settings(settings) {
    setObjectName(QStringLiteral("PanelHeader"));

    // The frames come first so that the labels and arrows lie above them.
    Shape1 = Place<TPaintBox>(this, "Shape1", {5, 4, 245, 33});
    Shape2 = Place<TPaintBox>(this, "Shape2", {260, 4, 180, 33});
    // One handler serves both frames. The shape is captured by value, because the loop variable is
    // gone by the time the box paints.
    for (TPaintBox* shape : {Shape1, Shape2})
        shape->SetPaintHandler([this, shape](TCanvas& canvas) { ShapePaint(canvas, *shape); });

    const QSize pictureSize(TImageList::PictureSize, TImageList::PictureSize);
    ImageDate = Place<QLabel>(this, "ImageDate", {10, 10, 16, 16});
    ImageDate->setPixmap(images.Icon(imgCalendar).pixmap(pictureSize));
    ImageTime = Place<QLabel>(this, "ImageTime", {265, 10, 16, 16});
    ImageTime->setPixmap(images.Icon(imgClock).pixmap(pictureSize));

    LabelDay = PlaceLabel(this, "LabelDay", {30, 5});
    LabelMonth = PlaceLabel(this, "LabelMonth", {90, 5});
    LabelYear = PlaceLabel(this, "LabelYear", {170, 5});
    LabelHour = PlaceLabel(this, "LabelHour", {285, 5});
    LabelMinute = PlaceLabel(this, "LabelMinute", {345, 5});
    LabelSecond = PlaceLabel(this, "LabelSecond", {405, 5});

    // The last parameter is one of the header's own signals, so this connects signal to signal:
    // the arrow's bool goes out unchanged, with no slot between.
    const auto upDown = [this](const char* name, int left, void (THeader::*changing)(bool)) {
        auto* arrows = Place<TUpDown>(this, name, {left, 5, TUpDown::DesignWidth, TUpDown::DesignHeight});
        connect(arrows, &TUpDown::Changing, this, changing);
        return arrows;
    };
    UpDownDay = upDown("UpDownDay", 60, &THeader::UpDownDayChangingEx);
    UpDownMonth = upDown("UpDownMonth", 140, &THeader::UpDownMonthChangingEx);
    UpDownYear = upDown("UpDownYear", 225, &THeader::UpDownYearChangingEx);
    UpDownHour = upDown("UpDownHour", 315, &THeader::UpDownHourChangingEx);
    UpDownMinute = upDown("UpDownMinute", 375, &THeader::UpDownMinuteChangingEx);

    SpeedButton13 = PlaceButton(this, "SpeedButton13", 445);
    SpeedButtonStop = PlaceButton(this, "SpeedButtonStop", 505);
    SpeedButtonAdvice = PlaceButton(this, "SpeedButtonAdvice", 565);
    SpeedButton16 = PlaceButton(this, "SpeedButton16", 625);
    SpeedButtonView = PlaceButton(this, "SpeedButtonView", 685);
    SpeedButtonView->setIcon(images.Icon(imgActivityPeriods));
    SpeedButton18 = PlaceButton(this, "SpeedButton18", 745);
    // Has to follow the creation of all five arrows, whose buttons it reaches through the member
    // pointers.
    RetranslateUi();
}

// Names set by hand from tr() do not follow a new translator, so they are set again here. Every
// event still goes on to QWidget.
void THeader::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void THeader::RetranslateUi() {
    // What screen readers call the arrows, which show no text.
    const auto name = [](TUpDown* arrows, const QString& up, const QString& down) {
        arrows->UpButton()->setAccessibleName(up);
        arrows->DownButton()->setAccessibleName(down);
    };
    name(UpDownDay, tr("Next day"), tr("Previous day"));
    name(UpDownMonth, tr("Next month"), tr("Previous month"));
    name(UpDownYear, tr("Next year"), tr("Previous year"));
    name(UpDownHour, tr("Next hour"), tr("Previous hour"));
    name(UpDownMinute, tr("Next minute"), tr("Previous minute"));
}

void THeader::MakeDate() {
    // Decoded once, so that all six labels show the same moment. A time of 9:07:03 is shown as
    // "09", "07" and "03"; the year is not padded.
    const DateTimeParts parts = DecodeDateTime(State.CurrentDate);
    const std::string_view month = MonthAbbreviation(parts.Month, Settings.Language());
    SetLabelText(LabelDay, TwoDigits(parts.Day));
    // The length is passed along because a string_view need not end in a null character.
    SetLabelText(LabelMonth, QString::fromUtf8(month.data(), static_cast<qsizetype>(month.size())));
    SetLabelText(LabelYear, QString::number(parts.Year));
    SetLabelText(LabelHour, TwoDigits(parts.Hour));
    SetLabelText(LabelMinute, TwoDigits(parts.Minute));
    SetLabelText(LabelSecond, TwoDigits(parts.Second));
}

void THeader::ShapePaint(TCanvas& canvas, const QWidget& shape) {
    // A rounded frame with a silver outline and no fill; the corner ellipse is a quarter of the
    // shorter side.
    const int corner = std::min(shape.width(), shape.height()) / 4;
    // Both frames are 33 pixels high and wider than that, so the corner comes to 33 / 4 = 8 in
    // whole pixels.
    canvas.Pen.Color = clSilver;
    // Without a fill the header's own background shows inside the frame.
    canvas.Brush.Style = TBrushStyle::Clear;
    canvas.RoundRect(0, 0, shape.width(), shape.height(), corner, corner);
}

} // namespace cv
