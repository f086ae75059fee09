#pragma once
// The time ruler above the periods panel: hour marks on its lower edge with their labels, the
// sentence about lucky points along its top, and the slider that sets the time of day.
//
// The ruler is as much wider than the periods panel as the slider is wide and starts half a
// slider further left, so a minute's x here is its x on the periods panel plus HalfSlider, and the
// slider's centre stands over the shown-time line.
//
// On the keyboard the ruler is a focus panel of one item, the shown time, which the time keys
// step as the slider would; screen readers hear it as a slider over the minutes of the day.

#include "view/FocusPanel.h"

namespace cv {

class TCanvas;
class TImageList;
class TSettingsStore;
class TSpeedButton;
struct TShownState;

class TTimeRuler : public TFocusPanel {
    Q_OBJECT
public:
    // state, settings (the program's language) and images must outlive the ruler.
    TTimeRuler(const TShownState& state, const TSettingsStore& settings, const TImageList& images,
               QWidget* parent = nullptr);

    // Puts the slider over the shown minute, unless the user is dragging it.
    void FollowShownMinute();

    void PanelTimePaint(TCanvas& canvas) const;

    int ItemCount() const override { return 1; }
    QRect ItemRect(int) const override { return rect(); }
    QString ItemTip(int) const override { return ShownMomentText(); }
    QString ItemName(int) const override;
    QString ItemDescription(int) const override { return ShownMomentText(); }
    QAccessible::Role ItemRole() const override { return QAccessible::Slider; }
    // The shown minute of the day.
    std::optional<int> ItemValue(int) const override;
    int ItemMaximum() const override;

signals:
    // The pointer moved over the slider, dragging it or not: the user wants a time of their own.
    void SliderTouched();
    // The left button went down on the slider (true), another button went down or a button came
    // up (false). Whoever owns the state keeps the flag; the ruler reads it back from the state.
    void DraggingChanged(bool dragging);
    // The slider was dragged to this minute of the day.
    void TimeOfDayChosen(int minute);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // x and y are relative to the slider.
    void SpeedButtonTimeMouseDown(Qt::MouseButton button, int x, int y);
    void SpeedButtonTimeMouseMove(int x, int y);
    void SpeedButtonTimeMouseUp(Qt::MouseButton button);

    // "15 Dec 2026 20:51", the month in the program's language.
    QString ShownMomentText() const;

    const TShownState& State;
    const TSettingsStore& Settings;
    TSpeedButton* SpeedButtonTime = nullptr;
    // Where the pointer took hold of the slider, in the slider's own coordinates.
    int DragX = 0;
};

} // namespace cv
