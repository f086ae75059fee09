/*
 * Paints the hour scale and turns pulls on the slider button into a minute of the day. The ruler
 * leaves the shown state alone: its mouse handlers emit signals, whoever owns the state sets
 * Dragging and the date, and the handlers read Dragging back, so the slider follows the pointer
 * only once DraggingChanged(true) has been answered. The other way round, FollowShownMinute places
 * the slider from the state; it has to be called after the date changes, as nothing here watches
 * for that.
 */
#include "view/TimeRuler.h"

#include "canvas/qt/QtCanvas.h"
#include "model/MeridianTables.h"
#include "model/ShownState.h"
#include "settings/SettingsStore.h"
#include "view/ImageList.h"
#include "view/Layout.h"
#include "view/Round.h"
#include "view/SpeedButton.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <string>

namespace cv {

namespace {

constexpr int HoursPerDay = 24;
constexpr int DesignHeight = 30;
// The slider hangs at the bottom of the ruler, its arrow low in the button, pointing at the marks.
constexpr int SliderTop = 10;
constexpr int SliderGlyphMargin = 3;

QPoint Position(const QMouseEvent& event) { return event.position().toPoint(); }

} // namespace

TTimeRuler::TTimeRuler(const TShownState& state, const TSettingsStore& settings, const TImageList& images,
                       QWidget* parent)
    : TFocusPanel(parent), State(state), Settings(settings) {
    setObjectName(QStringLiteral("PanelTime"));
    setAccessibleName(tr("Time ruler"));
    resize(TimePanelWidth, DesignHeight);

    SpeedButtonTime = new TSpeedButton(this);
    SpeedButtonTime->setObjectName(QStringLiteral("SpeedButtonTime"));
    SpeedButtonTime->setGeometry(0, SliderTop, SliderWidth, SliderWidth);
    SpeedButtonTime->setAutoRaise(true);
    // The keyboard stays with the ruler, whose single item stands for the slider.
    SpeedButtonTime->setFocusPolicy(Qt::NoFocus);
    SpeedButtonTime->SetGlyph(images.Icon(imgTimeSlider), SliderGlyphMargin);
    SpeedButtonTime->SetOnMouseDown([this](const QMouseEvent& event) {
        SpeedButtonTimeMouseDown(event.button(), Position(event).x(), Position(event).y());
    });
    SpeedButtonTime->SetOnMouseMove(
        [this](const QMouseEvent& event) { SpeedButtonTimeMouseMove(Position(event).x(), Position(event).y()); });
    SpeedButtonTime->SetOnMouseUp([this](const QMouseEvent& event) { SpeedButtonTimeMouseUp(event.button()); });
}

void TTimeRuler::FollowShownMinute() {
    // During a drag the pointer decides where the slider stands; a move from here would pull it
    // away from the hand.
    if (State.Dragging)
        return;
    const int minute = MinuteOfTheDay(State.CurrentDate);
    // Truncated, not rounded: at half a pixel per minute, minute 1439 gives 719, where Round would
    // give 720, one past the last place a drag can reach.
    const auto left = static_cast<int>(std::trunc(static_cast<long double>(minute) * MinuteScale));
    SpeedButtonTime->move(left, SpeedButtonTime->y());
    AnnounceItemsChanged();
}

QString TTimeRuler::ItemName(int) const { return tr("Shown time"); }

std::optional<int> TTimeRuler::ItemValue(int) const { return MinuteOfTheDay(State.CurrentDate); }

int TTimeRuler::ItemMaximum() const { return MinutesPerDay - 1; }

QString TTimeRuler::ShownMomentText() const {
    const DateTimeParts parts = DecodeDateTime(State.CurrentDate);
    const std::string_view month = MonthAbbreviation(parts.Month, Settings.Language());
    // A string_view need not end in a null, so the size goes along. Hour and minute are padded to
    // two digits: 9:05 becomes 09:05.
    return QStringLiteral("%1 %2 %3 %4:%5")
        .arg(parts.Day)
        .arg(QString::fromUtf8(month.data(), static_cast<qsizetype>(month.size())))
        .arg(parts.Year)
        .arg(parts.Hour, 2, 10, QLatin1Char('0'))
        .arg(parts.Minute, 2, 10, QLatin1Char('0'));
}

void TTimeRuler::changeEvent(QEvent* event) {
    // The accessible name is stored text and must be set again; the other texts are translated
    // each time they are asked for or painted.
    if (event->type() == QEvent::LanguageChange)
        setAccessibleName(tr("Time ruler"));
    TFocusPanel::changeEvent(event);
}

void TTimeRuler::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TQtCanvas canvas(painter);
    PanelTimePaint(canvas);
}

void TTimeRuler::PanelTimePaint(TCanvas& canvas) const {
    const int W = width();
    const int H = height();

    // The panel's own colour, which the spacers beside the periods panel share.
    canvas.Brush.Color = cl3DLight;
    canvas.FillRect(canvas.ClipRect());

    // The slider's width is left out of the scale and split between both ends. With 720 pixels
    // remaining, s is 30 and r is 2, and 06:00 stands at 180 + HalfSlider, under the slider's
    // centre when its left edge is at 180.
    const int s = (W - SpeedButtonTime->width()) / HoursPerDay;
    const int r = s / 15;
    canvas.Pen.Color = clGray;
    canvas.Brush.Color = clGray;
    canvas.Font.Color = clBlack;
    canvas.Font.SetSize(7);
    canvas.SetBkMode(TBkMode::Transparent);
    // No mark at 00:00 nor at 24:00: those are the ends of the day.
    for (int k = 1; k < HoursPerDay; ++k) {
        const int X = k * s + HalfSlider;
        // Centred on the lower edge: only its upper half shows.
        canvas.Ellipse(X - r, H - r, X + r, H + r);
        const std::string text = MinuteText(k * 60);
        canvas.TextOut(X - canvas.TextWidth(text) / 2, Round(H / 1.8L), text);
    }

    canvas.Font.SetSize(9);
    canvas.SetBkMode(TBkMode::Transparent);
    const std::string text = tr("The Lucky Points arise, when the life Time moments allow You to move ahead, "
                                "excluding Your stagnation being!")
                                 .toStdString();
    canvas.TextOut((W - canvas.TextWidth(text)) / 2, 0, text);
}

void TTimeRuler::SpeedButtonTimeMouseDown(Qt::MouseButton button, int x, int /*y*/) {
    DragX = x;
    emit DraggingChanged(button == Qt::LeftButton);
}

void TTimeRuler::SpeedButtonTimeMouseMove(int x, int /*y*/) {
    // Touching the slider at all means the user wants to look at a time of their own.
    emit SliderTouched();
    if (!State.Dragging)
        return;
    // The slider stays within Left 1 .. 719: at 720 the minute would be 1440, past the end of the day.
    const int newLeft = SpeedButtonTime->x() + x - DragX;
    if (newLeft >= 1 && newLeft < width() - 2 * HalfSlider)
        SpeedButtonTime->move(newLeft, SpeedButtonTime->y());
    // The minute comes from where the slider now stands, not from the pointer: at 300 with DragX
    // 8, an x of 13 moves it to 305 and gives minute 610. A step out of range leaves the slider in
    // place and sends its old minute again.
    const auto minute = static_cast<int>(std::trunc(SpeedButtonTime->x() * (1.0L / MinuteScale)));
    emit TimeOfDayChosen(minute);
}

void TTimeRuler::SpeedButtonTimeMouseUp(Qt::MouseButton /*button*/) {
    emit DraggingChanged(false);
}

} // namespace cv
