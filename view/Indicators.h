#pragma once
// The column of meridian indicators beside the periods panel, one level with each row: the
// meridian's colour, its short name, its percent at the shown minute and a bar in the colour of
// its zone. Each indicator's hint gives the meridian's title and its tip for that percent. On the
// keyboard and for screen readers each indicator is an item of the focus panel.

#include "view/FocusPanel.h"

#include <array>

class QLabel;

namespace cv {

class TCanvas;
class TPaintBox;
class TSettingsStore;
struct TShownState;

class TIndicators : public TFocusPanel {
    Q_OBJECT
public:
    // state and settings must outlive the column.
    TIndicators(const TShownState& state, const TSettingsStore& settings, QWidget* parent = nullptr);

    // The hints from the state, and a repaint.
    void Refresh();

    void PaintBox0Paint(TCanvas& canvas, int meridian) const;

    int ItemCount() const override;
    QRect ItemRect(int meridian) const override;
    QString ItemTip(int meridian) const override;
    // The meridian's name.
    QString ItemName(int meridian) const override;
    // Its percent and zone ("37%, good zone"), then its tip.
    QString ItemDescription(int meridian) const override;
    QAccessible::Role ItemRole() const override { return QAccessible::ProgressBar; }
    // The percent.
    std::optional<int> ItemValue(int meridian) const override;
    // The caption.
    QList<QWidget*> AccessibleWidgets() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();

    const TShownState& State;
    const TSettingsStore& Settings;
    // RowTextHeight, measured once in the font the column is made with.
    const int NameBoxHeight;
    QLabel* LabelCurrent = nullptr;
    std::array<TPaintBox*, 12> PaintBoxes{};
};

} // namespace cv
