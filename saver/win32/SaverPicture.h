#pragma once
// The saver's picture through GDI, laid out as the Qt front end lays it out (saver/SaverLayout.h):
// where the frame's fixed places do not fit the window, the frame is laid out for a larger size
// and drawn scaled down, so that every text and the whole dial stay inside.

#include "saver/SaverFrame.h"

#include <windows.h>

#include <functional>

namespace cv::saver {

// Paints into dc's area of width x height; frameAt gives the frame for a layout size.
void PaintSaverPicture(HDC dc, int width, int height, const std::function<TFrame(int, int)>& frameAt);

} // namespace cv::saver
