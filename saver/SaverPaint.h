#pragma once
// Draws one frame of the screen saver (SaverFrame.h) on a canvas, in the order the picture is
// layered: ground, stars, dial with its hour marks, the rings, the hand, the date and time, the
// meridian discs with their texts, the corner texts. The preview frame ends after the dial with
// the product word. Both front ends draw through this.

#include "canvas/Canvas.h"
#include "saver/SaverFrame.h"

namespace cv::saver {

void SaverPaint(TCanvas& canvas, const TFrame& frame);

// The saver's texts are sized by their character cell (ascent and descent), as the picture was
// designed: the largest Tahoma whose cell is at most cellHeight pixels high on this canvas.
TFont TemplateFont(TCanvas& canvas, int cellHeight, bool italic = false);

} // namespace cv::saver
