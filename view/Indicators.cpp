/*
 * Stacks one paint box per meridian under a caption and offers the same boxes as items to the
 * focus panel. One index serves the box, the meridian and its tip in the state. Colours, names and
 * percents are read from the state at each painting, but the hover tips are copies held by the
 * boxes, so Refresh must run after the state changes.
 */
#include "view/Indicators.h"

#include "canvas/qt/QtCanvas.h"
#include "model/ShownState.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/PlainText.h"
#include "settings/SettingsStore.h"
#include "view/Layout.h"
#include "view/PaintBox.h"
#include "view/Round.h"
#include "view/ZoneBar.h"

#include <QEvent>
#include <QLabel>

namespace cv {

namespace {

constexpr int ColumnWidth = 55;
constexpr int CaptionHeight = 30;
constexpr int CaptionFontSize = 9;

} // namespace

// The base class is built before the members, so RowTextHeight already gets a widget with a font.
// A later change of font does not alter the height.
TIndicators::TIndicators(const TShownState& state, const TSettingsStore& settings, QWidget* parent)
    : TFocusPanel(parent), State(state), Settings(settings), NameBoxHeight(RowTextHeight(*this)) {
    setObjectName(QStringLiteral("PanelMeridians"));
    // The column keeps its designed light grey in a dark colour scheme too, so its caption keeps
    // its black.
    QPalette background = palette();
    background.setColor(QPalette::Window, ToQColor(cl3DLight));
    background.setColor(QPalette::WindowText, ToQColor(clBlack));
    setPalette(background);
    // Without this a child widget leaves its palette's Window colour unpainted and the light grey
    // would not show.
    setAutoFillBackground(true);

    LabelCurrent = new QLabel(this);
    LabelCurrent->setObjectName(QStringLiteral("LabelCurrent"));
    LabelCurrent->setGeometry(0, 0, ColumnWidth, CaptionHeight);
    LabelCurrent->setFont(platform::TahomaFont(CaptionFontSize));
    LabelCurrent->setAlignment(Qt::AlignCenter);
    LabelCurrent->setWordWrap(true);

    for (int i = 0; i < MeridianCount; ++i) {
        auto* box = new TPaintBox(this);
        box->setObjectName(QStringLiteral("PaintBox%1").arg(i));
        // Box 0 starts right below the caption at 30, box 3 at 30 + 40 * 3 = 150. The boxes touch,
        // with no gap between them.
        box->setGeometry(0, CaptionHeight + RowHeight * i, ColumnWidth, RowHeight);
        box->setCursor(Qt::WhatsThisCursor);
        box->setToolTipDuration(HintHidePause);
        box->SetPaintHandler([this, i](TCanvas& canvas) { PaintBox0Paint(canvas, i); });
        PaintBoxes[static_cast<std::size_t>(i)] = box;
    }
    // Comes last because it writes the caption and has the items announced, and the items take
    // their rectangles from the boxes.
    RetranslateUi();
}

void TIndicators::Refresh() {
    for (std::size_t i = 0; i < PaintBoxes.size(); ++i)
        PaintBoxes[i]->setToolTip(platform::PlainToolTip(QString::fromStdString(State.Tips[i])));
    // Updating the column repaints the boxes in it too, so they need no update of their own.
    update();
    AnnounceItemsChanged();
}

int TIndicators::ItemCount() const { return MeridianCount; }

// The boxes are direct children, so their geometry is already in the panel's coordinates. The
// index is not checked here or in the methods below: it must lie in 0..ItemCount() - 1.
QRect TIndicators::ItemRect(int meridian) const { return PaintBoxes[static_cast<std::size_t>(meridian)]->geometry(); }

// The box's own tool tip, so keyboard and mouse show the same text; it is empty until the first
// Refresh.
QString TIndicators::ItemTip(int meridian) const { return PaintBoxes[static_cast<std::size_t>(meridian)]->toolTip(); }

QString TIndicators::ItemName(int meridian) const {
    return QString::fromStdString(State.Meridians[static_cast<std::size_t>(meridian)].Title);
}

QString TIndicators::ItemDescription(int meridian) const {
    const auto i = static_cast<std::size_t>(meridian);
    const int percent = State.Meridians[i].Percent;
    QString zone;
    switch (ZoneOf(percent)) {
    case TZone::Good:
        zone = tr("good zone");
        break;
    case TZone::SoSo:
        zone = tr("50/50 zone");
        break;
    case TZone::Bad:
        zone = tr("bad zone");
        break;
    }
    // Taken from the state as it is, not from the box, whose copy went through PlainToolTip for
    // display.
    const QString tip = QString::fromStdString(State.Tips[i]);
    // The second percent sign is followed by a comma, not a digit, so arg leaves it as text. With
    // 37, the good zone and the tip "Rest" the result is "37%, good zone. Rest".
    const QString level = tr("%1%, %2").arg(percent).arg(zone);
    return tip.isEmpty() ? level : level + QStringLiteral(". ") + tip;
}

std::optional<int> TIndicators::ItemValue(int meridian) const {
    return State.Meridians[static_cast<std::size_t>(meridian)].Percent;
}

QList<QWidget*> TIndicators::AccessibleWidgets() const { return {LabelCurrent}; }

void TIndicators::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void TIndicators::RetranslateUi() {
    LabelCurrent->setText(tr("Current activity"));
    setAccessibleName(tr("Current activity"));
    // The descriptions contain the translated zone words, so they change with the language as
    // well.
    AnnounceItemsChanged();
}

void TIndicators::PaintBox0Paint(TCanvas& canvas, int meridian) const {
    const QWidget& box = *PaintBoxes[static_cast<std::size_t>(meridian)];
    const TMeridian& m = State.Meridians[static_cast<std::size_t>(meridian)];
    const int W = box.width();
    const int H = box.height();

    // One pixel taller than the box: its lower edge falls outside, so stacked boxes are
    // separated by a single grey line.
    canvas.Brush.Color = m.Color;
    canvas.Pen.Color = clGray;
    canvas.Rectangle(0, 0, W, H + 1);

    // In a box of 55 by 40 the bar gets 10 and 45 across, and starts about two thirds of the way
    // down, at 40 / 1.5 or some 26.7 before rounding.
    ZoneBar(canvas, Settings.ZoneLook(ZoneOf(m.Percent)), 10, Round(H / 1.5L), W - 10, H);

    canvas.Brush.Color = clCream;
    canvas.Pen.Color = clGray;
    // Drawn before the short name, which this filled box would otherwise cover.
    canvas.RoundRect(5, 0, W - 5, NameBoxHeight - 2, 12, 12);

    canvas.Font.SetSize(8);
    // Keeps the meridian's colour visible behind the percent, which stands outside the cream box.
    canvas.SetBkMode(TBkMode::Transparent);
    canvas.TextOut((W - canvas.TextWidth(m.Short)) / 2, 2, m.Short);
    const std::string percent = std::to_string(m.Percent) + "%";
    canvas.TextOut((W - canvas.TextWidth(percent)) / 2, Round(H / 2.6L), percent);
}

} // namespace cv
