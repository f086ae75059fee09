/*
 * Presents focus panels and lucky point markers to Qt's accessibility. The factory answers Qt's
 * request for an object's interface, and a panel's interface then creates one interface per item
 * when that item is first asked for. The panel interface keeps only the ids of its items, while
 * the item interfaces read their texts, values and places from the panel on each call. Children
 * are numbered with the items first and the child widgets after them, and focus and change events
 * that name a child by index depend on that order.
 */
#include "view/Accessibility.h"

#include "view/FocusPanel.h"
#include "view/PointMarkers.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace cv {

namespace {

// One item of a focus panel. It is no widget: everything it says it asks the panel.
class TItemAccessible : public QAccessibleInterface, public QAccessibleValueInterface {
public:
    TItemAccessible(TFocusPanel* panel, int item) : Panel(panel), Item(item) {}

    // An item outlives neither its panel nor its place in the list: once the panel is gone or has
    // fewer items, the methods that read the panel check this first and answer with empty values.
    bool isValid() const override { return Panel && Item < Panel->ItemCount(); }
    // An item has no QObject behind it, so it is reached through its parent or by its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Panel ? Panel->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Panel.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
            return Panel->ItemName(Item);
        case QAccessible::Description:
            return Panel->ItemDescription(Item);
        case QAccessible::Value:
            // The test is for the presence of a value, not for its being nonzero, so a value of 0
            // is still read out as "0".
            if (const std::optional<int> value = Panel->ItemValue(Item))
                return QString::number(*value);
            return {};
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = Panel->ItemRect(Item);
        // Accessibility works in screen coordinates, while ItemRect answers in the panel's own.
        return {Panel->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return isValid() ? Panel->ItemRole() : QAccessible::NoRole; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        // Focus stays with the panel as a widget. An item counts as focused when it is the current
        // one of a panel that has the focus.
        s.focused = Panel->hasFocus() && Panel->CurrentItem() == Item;
        s.invisible = !Panel->isVisible();
        s.readOnly = true;
        return s;
    }
    // The value interface is offered only while the item has a value, so that items without one
    // are not presented as having a number. The cast is needed because the result is a void
    // pointer: the value base lies at another address than the object itself.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface && isValid() && Panel->ItemValue(Item))
            return static_cast<QAccessibleValueInterface*>(this);
        return nullptr;
    }

    QVariant currentValue() const override { return isValid() ? Panel->ItemValue(Item).value_or(0) : 0; }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return isValid() ? Panel->ItemMaximum() : 0; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    // Becomes null by itself when the panel is destroyed, which isValid relies on, since Qt's
    // cache may still hold the item then.
    QPointer<TFocusPanel> Panel;
    const int Item;
};

// A focus panel: its items first, then the child widgets it shows to screen readers.
class TFocusPanelAccessible : public QAccessibleWidget {
public:
    explicit TFocusPanelAccessible(TFocusPanel* panel) : QAccessibleWidget(panel, QAccessible::List) {}
    // The items were registered by id and would stay in Qt's cache after the panel's interface, so
    // they are removed here. An id of 0 marks an item that was never asked for.
    ~TFocusPanelAccessible() override {
        for (const QAccessible::Id id : Items)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }
    TFocusPanelAccessible(const TFocusPanelAccessible&) = delete;
    TFocusPanelAccessible& operator=(const TFocusPanelAccessible&) = delete;

    int childCount() const override {
        return Panel()->ItemCount() + static_cast<int>(Panel()->AccessibleWidgets().size());
    }

    // With 12 items, index 11 is the last item and index 12 the first child widget. An index past
    // both groups gives null.
    QAccessibleInterface* child(int index) const override {
        const int count = Panel()->ItemCount();
        if (index < 0)
            return nullptr;
        if (index < count)
            return Item(index);
        const QList<QWidget*> widgets = Panel()->AccessibleWidgets();
        return index - count < widgets.size() ? QAccessible::queryAccessibleInterface(widgets[index - count])
                                              : nullptr;
    }

    // The inverse of child. Items are compared through their ids, without creating those not asked
    // for yet, and widgets are found by their object and shifted by the number of items.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr)
            return -1;
        for (std::size_t i = 0; i < Items.size(); ++i)
            if (Items[i] != 0 && QAccessible::accessibleInterface(Items[i]) == child)
                return static_cast<int>(i);
        const int index = static_cast<int>(Panel()->AccessibleWidgets().indexOf(child->object()));
        return index < 0 ? -1 : Panel()->ItemCount() + index;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // The child widgets lie over the items.
        for (QWidget* widget : Panel()->AccessibleWidgets())
            if (widget->isVisible() &&
                QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).contains(x, y))
                return QAccessible::queryAccessibleInterface(widget);
        // item->rect() is already in screen coordinates, like x and y.
        for (int i = 0; i < Panel()->ItemCount(); ++i)
            if (QAccessibleInterface* item = Item(i); item->rect().contains(x, y))
                return item;
        return nullptr;
    }

    // While the panel itself has the focus, the current item is reported in its place; otherwise a
    // child widget may have it, which the base class finds.
    QAccessibleInterface* focusChild() const override {
        if (Panel()->hasFocus())
            return Item(Panel()->CurrentItem());
        return QAccessibleWidget::focusChild();
    }

private:
    TFocusPanel* Panel() const { return static_cast<TFocusPanel*>(widget()); }

    // Creates the item's interface on first use and returns the same one afterwards, so screen
    // readers keep a stable object for each index. The list grows as needed, with 0 for the items
    // skipped over.
    QAccessibleInterface* Item(int index) const {
        const auto i = static_cast<std::size_t>(index);
        if (Items.size() <= i)
            Items.resize(i + 1, 0);
        if (Items[i] == 0)
            Items[i] = QAccessible::registerAccessibleInterface(new TItemAccessible(Panel(), index));
        return QAccessible::accessibleInterface(Items[i]);
    }

    // The items' ids in Qt's accessibility cache, which owns them until they are deleted here.
    mutable std::vector<QAccessible::Id> Items;
};

// Returning null for other objects leaves them to Qt's remaining factories and its own defaults.
QAccessibleInterface* ViewAccessibleFactory(const QString&, QObject* object) {
    if (auto* panel = qobject_cast<TFocusPanel*>(object))
        return new TFocusPanelAccessible(panel);
    // A marker's name and description are its accessible texts, which the periods panel sets.
    if (auto* marker = qobject_cast<TPoints*>(object))
        return new QAccessibleWidget(marker, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void InstallViewAccessibility() {
    QAccessible::installFactory(ViewAccessibleFactory);
}

} // namespace cv
