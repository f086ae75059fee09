#pragma once
// The time ruler above the periods panel: hour marks on its lower edge with their labels, the
// sentence about lucky points along its top, and the slider that sets the time of day.
//
// The ruler is as much wider than the periods panel as the slider is wide and starts half a
// slider further left, so a minute's x here is its x on the periods panel plus HalfSlider, and the
// slider's centre stands over the shown-time line.

#include <QWidget>

namespace cv {

class TCanvas;
class TImageList;
class TSpeedButton;
struct TShownState;

class TTimeRuler : public QWidget {
    Q_OBJECT
public:
    // state and images must outlive the ruler.
    TTimeRuler(const TShownState& state, const TImageList& images, QWidget* parent = nullptr);

    // Puts the slider over the shown minute, unless the user is dragging it.
    void FollowShownMinute();

    void PanelTimePaint(TCanvas& canvas) const;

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

private:
    // x and y are relative to the slider.
    void SpeedButtonTimeMouseDown(Qt::MouseButton button, int x, int y);
    void SpeedButtonTimeMouseMove(int x, int y);
    void SpeedButtonTimeMouseUp(Qt::MouseButton button);

    const TShownState& State;
    TSpeedButton* SpeedButtonTime = nullptr;
    // Where the pointer took hold of the slider, in the slider's own coordinates.
    int DragX = 0;
};

} // namespace cv
