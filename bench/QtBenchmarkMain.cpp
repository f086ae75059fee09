// The main of the benchmarks that draw with Qt: the offscreen platform, so they run without a
// display, and Tahoma registered as the program registers it, so the text is measured as drawn.

#include "platform/qt/Fonts.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    cv::platform::EnsureTahoma();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
