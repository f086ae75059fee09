#pragma once
// The main window's designed sizes that several of its pictures share.

#include "model/ActivityModel.h"

class QWidget;

namespace cv {

// One row of the periods panel and one indicator per meridian.
inline constexpr int RowHeight = 40;
// The time ruler is as much wider than the periods panel as the slider is wide.
inline constexpr int TimePanelWidth = 740;
inline constexpr int SliderWidth = 20;
inline constexpr int HalfSlider = SliderWidth / 2;
// Pixels per minute of the day on the periods panel, the ruler and the markers alike.
inline constexpr float MinuteScale = static_cast<float>(TimePanelWidth - SliderWidth) / MinutesPerDay;
// Long meridian tips stay up long enough to be read.
inline constexpr int HintHidePause = 50000;

// The height of the name boxes of the rows and indicators: the canvas's text height of "Тест"
// in the widget's font, and 3 pixels. The widgets measure it once, when they are made.
int RowTextHeight(const QWidget& widget);

} // namespace cv
