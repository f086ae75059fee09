/*
 * Turns the settings, the fixed texts and the current time into a frame and paints it with Qt.
 * Render makes an image and hands it to Paint; Paint first finds a layout size that fits, then
 * computes a fresh frame for that size and draws it. Every frame, trial ones included, advances
 * the shared FrameCount.
 */
#include "saver/qt/SaverPicture.h"

#include "canvas/qt/QtCanvas.h"
#include "saver/SaverLayout.h"
#include "saver/SaverPaint.h"

#include <QPainter>

#include <chrono>
#include <utility>

namespace cv::saver {

TSaverPicture::TSaverPicture(TSaverSettings settings, std::string timeSeparator, std::string siteText,
                             platform::NowFunction now)
    : SettingsValue(std::move(settings)), TimeSeparator(std::move(timeSeparator)),
      SiteText(std::move(siteText)), NowValue(std::move(now)) {}

TFrame TSaverPicture::Frame(QSize size, bool preview, bool handlesKeys) const {
    TFrameInput input;
    input.Settings = SettingsValue;
    input.Now = NowValue();
    input.Width = size.width();
    input.Height = size.height();
    input.Preview = preview;
    input.HandlesKeys = handlesKeys;
    input.TimeSeparator = TimeSeparator;
    input.SiteText = SiteText;
    // From the clock, and apart for two frames within one tick of it.
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // The multiplier is odd, so different counts give different products modulo 2^32: two frames
    // with equal ticks still get different seeds.
    input.StarSeed = static_cast<std::uint32_t>(ticks) ^ (++FrameCount * 0x9E3779B9u);
    return ComputeFrame(input);
}

void TSaverPicture::Paint(QPainter& painter, QSize size, bool preview, bool handlesKeys) const {
    TLayoutFit fit;
    {
        TQtCanvas measure(painter);
        fit = FitLayout(measure, size.width(), size.height(), [&](int width, int height) {
            return Frame(QSize(width, height), preview, handlesKeys);
        });
    }
    // The scale must not leak to the caller's painter, hence save and restore. A layout of 800 by
    // 600 with scale 0.5 covers 400 by 300.
    painter.save();
    if (fit.Scale < 1.0)
        painter.scale(fit.Scale, fit.Scale);
    TQtCanvas canvas(painter);
    SaverPaint(canvas, Frame(QSize(fit.Width, fit.Height), preview, handlesKeys));
    painter.restore();
}

QImage TSaverPicture::Render(QSize size, bool preview, bool handlesKeys) const {
    // An image without pixels cannot be painted on, so an empty size gets one of at least 1 by 1.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter painter(&image);
    Paint(painter, size, preview, handlesKeys);
    return image;
}

} // namespace cv::saver
