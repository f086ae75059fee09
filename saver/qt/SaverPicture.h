#pragma once
// The frames a front end draws: the settings, the texts the system and the build decide (the time
// separator, the web site), and the clock, with the picture painted by the Qt canvas.

#include "platform/Clock.h"
#include "saver/SaverFrame.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <string>

class QPainter;

namespace cv::saver {

class TSaverPicture {
public:
    TSaverPicture(TSaverSettings settings, std::string timeSeparator, std::string siteText,
                  platform::NowFunction now = platform::LocalNow);

    TDateTime Now() const { return NowValue(); }
    const TSaverSettings& Settings() const { return SettingsValue; }

    // The frame for the present moment; each one has its stars in new places. handlesKeys: the
    // saver's own windows, which end on a key and say so; not another program's window.
    TFrame Frame(QSize size, bool preview, bool handlesKeys = true) const;
    // The frame for size, laid out larger and drawn scaled down where its places do not fit.
    void Paint(QPainter& painter, QSize size, bool preview, bool handlesKeys = true) const;
    QImage Render(QSize size, bool preview, bool handlesKeys = true) const;

private:
    TSaverSettings SettingsValue;
    std::string TimeSeparator;
    std::string SiteText;
    platform::NowFunction NowValue;
    mutable std::uint32_t FrameCount = 0;
};

} // namespace cv::saver
