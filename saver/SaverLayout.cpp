#include "saver/SaverLayout.h"

#include "saver/SaverPaint.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace cv::saver {

namespace {

// Paints nothing: it notes where each shape and text of a frame goes, with the text sizes of the
// canvas it measures with.
class TExtentCanvas final : public TCanvas {
public:
    TExtentCanvas(TCanvas& measure, const TFrame& frame) : Measure(measure), Frame(frame) {}

    TFrameExtent Extent;

    TRect ClipRect() const override { return {0, 0, Frame.Width, Frame.Height}; }
    using TCanvas::FillRect;
    void FillRect(const TRect& rect) override { Shape(rect); }
    void Rectangle(int x1, int y1, int x2, int y2) override {
        // The ground covers the whole frame.
        if (x1 > 0 || y1 > 0 || x2 < Frame.Width || y2 < Frame.Height)
            Shape({x1, y1, x2, y2});
    }
    void RoundRect(int x1, int y1, int x2, int y2, int, int) override { Shape({x1, y1, x2, y2}); }
    void Ellipse(int x1, int y1, int x2, int y2) override { Shape({x1, y1, x2, y2}); }
    void Arc(int x1, int y1, int x2, int y2, int, int, int, int) override { Shape({x1, y1, x2, y2}); }
    TColor Pixels(int, int) const override { return InvalidPixel; }
    void SetPixels(int, int, TColor) override {}
    void TextOut(int x, int y, std::string_view text) override {
        if (text == "*")
            return; // a star
        const TRect cell{x, y, x + TextWidth(text), y + TextHeight(text)};
        // The preview's one word, the title, stands in the dial's middle.
        const bool corner = !text.empty() && (text == Frame.CloseText || text == Frame.UserText ||
                                              text == Frame.SiteText || (text == Frame.TitleText && !Frame.Preview));
        (corner ? Extent.Corners : Extent.Middle).push_back(cell);
    }
    int TextWidth(std::string_view text) const override {
        Measure.Font = Font;
        return Measure.TextWidth(text);
    }
    int TextHeight(std::string_view text) const override {
        Measure.Font = Font;
        return Measure.TextHeight(text);
    }

protected:
    void DrawLine(int x1, int y1, int x2, int y2) override {
        Shape({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1});
    }

private:
    void Shape(const TRect& rect) { Extent.Middle.push_back(rect); }

    TCanvas& Measure;
    const TFrame& Frame;
};

bool Inside(const TRect& r, int width, int height, int margin) {
    return r.Left >= margin && r.Top >= margin && r.Right <= width - margin && r.Bottom <= height - margin;
}

bool Overlap(const TRect& a, const TRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

bool Fits(const TFrameExtent& extent, int width, int height, int margin) {
    for (const std::vector<TRect>* part : {&extent.Middle, &extent.Corners})
        for (const TRect& r : *part)
            if (!Inside(r, width, height, margin))
                return false;
    for (const TRect& corner : extent.Corners)
        for (const TRect& r : extent.Middle)
            if (Overlap(corner, r))
                return false;
    // The corner texts clear each other too (the name and the site share the bottom line).
    for (std::size_t a = 0; a < extent.Corners.size(); ++a)
        for (std::size_t b = a + 1; b < extent.Corners.size(); ++b)
            if (Overlap(extent.Corners[a], extent.Corners[b]))
                return false;
    return true;
}

} // namespace

TFrameExtent MeasureFrame(TCanvas& measure, const TFrame& frame) {
    const TFont saved = measure.Font;
    TExtentCanvas extent(measure, frame);
    SaverPaint(extent, frame);
    measure.Font = saved;
    return std::move(extent.Extent);
}

TLayoutFit FitLayout(TCanvas& measure, int width, int height,
                     const std::function<TFrame(int, int)>& frameAt) {
    TLayoutFit fit{1.0, width, height};
    if (width <= 0 || height <= 0)
        return fit;
    // Steps of a tenth down to a twentieth of the size: a 4K screen fits at once, a preview pane
    // of 200 pixels in about twenty steps.
    constexpr double Step = 0.9;
    constexpr double Smallest = 0.05;
    for (double scale = 1.0; scale >= Smallest; scale *= Step) {
        fit = {scale, static_cast<int>(std::ceil(width / scale)),
               static_cast<int>(std::ceil(height / scale))};
        // Two pixels of the window clear at the edge, whatever the scale: a glyph drawn small
        // runs a pixel past its cell.
        const int margin = static_cast<int>(std::ceil(2 / scale));
        if (Fits(MeasureFrame(measure, frameAt(fit.Width, fit.Height)), fit.Width, fit.Height, margin))
            return fit;
    }
    return fit;
}

} // namespace cv::saver
