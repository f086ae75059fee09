#pragma once
// The periods panel: one 40-pixel row per meridian, the day running from 00:00 at the left to
// 23:59 at the right, the periods of the chosen view as bars at the bottom of each row, a dotted
// line at the shown time, each row's name box and tip icon, and the lucky point markers. The name
// box shows the meridian's advice line; its tool tip, the meridian's description. On the keyboard
// each row is an item of the focus panel, its tip the description and the short text together.

#include "view/FocusPanel.h"

#include <array>

class QLabel;

namespace cv {

class TCanvas;
class TImageList;
class TSettingsStore;
struct TShownState;

class TPeriodsPanel : public TFocusPanel {
    Q_OBJECT
public:
    // state, settings and images must outlive the panel.
    TPeriodsPanel(const TShownState& state, const TSettingsStore& settings, const TImageList& images,
                  QWidget* parent = nullptr);

    // The row icons' hints from the state, and a repaint.
    void Refresh();
    // Markers for the state's lucky points, in place of the old ones.
    void RebuildPointMarkers();

    void PanelPeriodPaint(TCanvas& canvas) const;

    int ItemCount() const override;
    QRect ItemRect(int row) const override;
    QString ItemTip(int row) const override;
    // The meridian's name.
    QString ItemName(int row) const override;
    // The periods of the shown kind as "from–to", whether the shown time lies in one, the
    // advice line and the tip.
    QString ItemDescription(int row) const override;
    QAccessible::Role ItemRole() const override { return QAccessible::ListItem; }
    // The lucky point markers.
    QList<QWidget*> AccessibleWidgets() const override;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The name box of row i as painted: its right and bottom edge are the first pixels outside.
    QRect NameBox(int i) const;
    QString MeridianTitle(int i) const;
    // The times of row i's bars in the view shown, "05:56–09:24, 18:36–22:04"; empty for none.
    QString PeriodTimes(int i) const;

    const TShownState& State;
    const TSettingsStore& Settings;
    const TImageList& Images;
    // RowTextHeight, measured once in the font the panel is made with.
    const int NameBoxHeight;
    // The speech bubbles at the left of the rows, whose hints give each meridian's short text.
    std::array<QLabel*, 12> RowIcons{};
};

} // namespace cv
