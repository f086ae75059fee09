// chronovital-texthours: prints at which hours each band tip and each lucky-point text of the
// reference database can appear, and in which zones a band's percents lie. Run it after editing
// db/hint.sql or db/point-*.sql and read every changed text against its lines.

#include "TextHours.h"

#include "model/ActivityModel.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    // Every birth day of the year by default; a larger step gives a quicker, coarser answer.
    const int step = argc > 1 ? std::atoi(argv[1]) : 1;
    if (step < 1) {
        std::fputs("usage: chronovital-texthours [birth-day-step]\n", stderr);
        return 2;
    }
    const cv::TTextHours hours = cv::ComputeTextHours(step);
    std::puts("Tip bands (hint.percent) and the zones the window colors their percents");
    for (int band = 0; band < cv::TipBandCount; ++band)
        std::printf("%d %s\n", band, cv::ZonesText(cv::ZonesOfBand(band)).c_str());
    std::puts("\nTip bands (hint.percent): meridian band hours");
    for (int i = 0; i < cv::MeridianCount; ++i)
        for (int band = 0; band < cv::TipBandCount; ++band)
            std::printf("%2d %d %s\n", i, band,
                        cv::RangesText(hours.Bands[static_cast<std::size_t>(i)][static_cast<std::size_t>(band)]).c_str());
    std::puts("\nLucky points (point.dominate, point.meridian): hours");
    for (int d = 0; d < cv::MeridianCount; ++d)
        for (int i = 0; i < cv::MeridianCount; ++i)
            if (i != d)
                std::printf("%2d %2d %s\n", d, i,
                            cv::RangesText(hours.Points[static_cast<std::size_t>(d)][static_cast<std::size_t>(i)]).c_str());
    return 0;
}
