#pragma once
// A painted panel of the main window that takes the keyboard focus: a column of items (the
// periods panel's rows, the indicators, the ruler's shown time), one of which is the current one.
// On the focused panel Up and Down choose the current item, which wears the focus mark; the time
// keys step the shown time; the context-menu key or Shift+F10 shows the current item's tip, which
// the mouse shows on hover. Screen readers see each item as an object of its own (Accessibility.h),
// told when it becomes the focused one.

#include <QAccessible>
#include <QString>
#include <QWidget>

#include <optional>

namespace cv {

class TFocusPanel : public QWidget {
    Q_OBJECT
public:
    explicit TFocusPanel(QWidget* parent = nullptr);

    virtual int ItemCount() const = 0;
    // In the panel's coordinates.
    virtual QRect ItemRect(int item) const = 0;
    // The tip the mouse shows over the item, as plain text.
    virtual QString ItemTip(int item) const = 0;
    // What a screen reader says of the item, in the program's language.
    virtual QString ItemName(int item) const = 0;
    virtual QString ItemDescription(int item) const = 0;
    virtual QAccessible::Role ItemRole() const = 0;
    // The item's value for a screen reader (a percent, a minute), when it has one.
    virtual std::optional<int> ItemValue(int /*item*/) const { return std::nullopt; }
    virtual int ItemMaximum() const { return 100; }
    // The panel's child widgets that screen readers see beside the items.
    virtual QList<QWidget*> AccessibleWidgets() const { return {}; }

    int CurrentItem() const { return Current; }
    void SetCurrentItem(int item);
    // Shows the current item's tip beside it.
    void ShowCurrentTip();

signals:
    // A time key was pressed: step the shown time by minutes (the clock stops).
    void TimeStepped(int minutes);
    // Home: the present, as "Now".
    void NowWanted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Screen readers hear anew what every item says (after a refresh or a change of language).
    void AnnounceItemsChanged();

private:
    void PlaceFocusMark();
    void AnnounceFocus();

    int Current = 0;
    QWidget* FocusMark = nullptr;
};

} // namespace cv
