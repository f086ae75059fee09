#include "saver/win32/SaverPicture.h"

#include "canvas/win32/GdiCanvas.h"
#include "saver/SaverLayout.h"
#include "saver/SaverPaint.h"

namespace cv::saver {

void PaintSaverPicture(HDC dc, int width, int height, const std::function<TFrame(int, int)>& frameAt) {
    TLayoutFit fit;
    {
        TGdiCanvas measure(dc, width, height);
        fit = FitLayout(measure, width, height, frameAt);
    }
    // The scale is a world transform, which only the advanced graphics mode has; the device
    // context gets both back as it came.
    const int saved = SaveDC(dc);
    if (fit.Scale < 1.0) {
        SetGraphicsMode(dc, GM_ADVANCED);
        const auto scale = static_cast<FLOAT>(fit.Scale);
        const XFORM transform{scale, 0, 0, scale, 0, 0};
        SetWorldTransform(dc, &transform);
    }
    {
        TGdiCanvas canvas(dc, fit.Width, fit.Height);
        SaverPaint(canvas, frameAt(fit.Width, fit.Height));
    }
    RestoreDC(dc, saved);
}

} // namespace cv::saver
