/*
 * Gives a painted panel one current item that the keyboard can move, marks it while the panel has
 * the focus and reports it to screen readers. Key presses either step the time through signals,
 * show the current item's tip or move the current item. The number of items comes from ItemCount
 * on each use and may have dropped below Current, so the methods that use Current check it first.
 */
#include "view/FocusPanel.h"

#include "view/Accessibility.h"
#include "view/Keyboard.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace cv {

namespace {

// The focus mark lies over the items and their child widgets and lets the mouse through to them.
class TFocusMark : public QWidget {
public:
    explicit TFocusMark(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("FocusMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        PaintFocusMark(painter, rect());
    }
};

} // namespace

// The mark is a child of the panel, so Qt deletes it along with the panel.
TFocusPanel::TFocusPanel(QWidget* parent) : QWidget(parent), FocusMark(new TFocusMark(this)) {
    InstallViewAccessibility();
    setFocusPolicy(Qt::StrongFocus);
}

void TFocusPanel::SetCurrentItem(int item) {
    const int count = ItemCount();
    if (count == 0)
        return;
    // Moves past either end stop there: with 12 items, Down on item 11 asks for 12, gets 11 again
    // and changes nothing.
    item = std::clamp(item, 0, count - 1);
    if (item == Current)
        return;
    Current = item;
    PlaceFocusMark();
    if (hasFocus())
        AnnounceFocus();
}

void TFocusPanel::ShowCurrentTip() {
    if (Current < ItemCount())
        ShowKeyTip(*this, ItemRect(Current), ItemTip(Current));
}

void TFocusPanel::keyPressEvent(QKeyEvent* event) {
    // Time keys are tested first, so a key that TimeKeyOf accepts never reaches the tip or the
    // item movement below.
    if (const std::optional<TTimeKey> key = TimeKeyOf(*event)) {
        if (key->Now)
            emit NowWanted();
        else
            emit TimeStepped(key->Minutes);
        return;
    }
    if (IsTipKey(*event)) {
        ShowCurrentTip();
        return;
    }
    // Arrow keys of the number pad carry the keypad modifier; without it they count as plain
    // arrows.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        SetCurrentItem(Current + (event->key() == Qt::Key_Up ? -1 : 1));
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFocusPanel::contextMenuEvent(QContextMenuEvent* event) {
    // From the keyboard the tip belongs to the current item; the mouse has its hover tips.
    if (event->reason() == QContextMenuEvent::Keyboard)
        ShowCurrentTip();
    else
        event->ignore();
}

void TFocusPanel::focusInEvent(QFocusEvent* event) {
    PlaceFocusMark();
    AnnounceFocus();
    QWidget::focusInEvent(event);
}

void TFocusPanel::focusOutEvent(QFocusEvent* event) {
    // The panel has already lost the focus when this event arrives, so placing the mark hides it.
    PlaceFocusMark();
    QWidget::focusOutEvent(event);
}

void TFocusPanel::resizeEvent(QResizeEvent* event) {
    PlaceFocusMark();
    QWidget::resizeEvent(event);
}

void TFocusPanel::PlaceFocusMark() {
    const bool shown = hasFocus() && Current < ItemCount();
    if (shown) {
        FocusMark->setGeometry(ItemRect(Current));
        // Child widgets added after the mark would otherwise cover it.
        FocusMark->raise();
    }
    FocusMark->setVisible(shown);
}

void TFocusPanel::AnnounceFocus() {
    if (!QAccessible::isActive() || Current >= ItemCount())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    // The item's number serves as the child index, because the panel's accessible object lists its
    // items before its widgets.
    focus.setChild(Current);
    QAccessible::updateAccessibility(&focus);
}

// Reports every item without comparing it with its earlier state. The value event carries the new
// number and is sent only for items that have one.
void TFocusPanel::AnnounceItemsChanged() {
    if (!QAccessible::isActive())
        return;
    for (int i = 0; i < ItemCount(); ++i) {
        for (const QAccessible::Event type : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
            QAccessibleEvent changed(this, type);
            changed.setChild(i);
            QAccessible::updateAccessibility(&changed);
        }
        if (const std::optional<int> value = ItemValue(i)) {
            QAccessibleValueChangeEvent changed(this, *value);
            changed.setChild(i);
            QAccessible::updateAccessibility(&changed);
        }
    }
}

} // namespace cv
