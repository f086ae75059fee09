#pragma once
// Where the picture's fixed places do not fit the window (XScreenSaver's preview pane, a small
// window given by -window-id, a 1024 x 768 screen whose side texts run past the edge), the picture
// is laid out for a larger size and drawn scaled down: every text and the whole dial stay inside,
// and the corner texts clear the dial's texts.

#include "canvas/Canvas.h"
#include "saver/SaverFrame.h"

#include <functional>

namespace cv::saver {

struct TLayoutFit {
    double Scale = 1.0; // drawn at this scale: 1 where everything fits as it is
    int Width = 0;      // the size the frame is laid out for: the window's divided by Scale
    int Height = 0;
};

// frameAt gives the frame for a layout size; measure answers for text sizes as the canvas that
// will draw does. Frames whose places fit the window keep them (scale 1).
TLayoutFit FitLayout(TCanvas& measure, int width, int height, const std::function<TFrame(int, int)>& frameAt);

// Every text and shape of a frame as SaverPaint places it, in the frame's pixels, apart from the
// ground and the stars (which fall anywhere); the corner texts apart from the rest.
struct TFrameExtent {
    std::vector<TRect> Middle;
    std::vector<TRect> Corners;
};
TFrameExtent MeasureFrame(TCanvas& measure, const TFrame& frame);

} // namespace cv::saver
