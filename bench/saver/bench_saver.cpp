// One full-screen frame of the screen saver at 1920 x 1080, as the saver draws it once a minute:
// the frame's numbers (amplitudes, the period scan of all twelve meridians, the texts) and their
// drawing through the Qt canvas into an image; and the numbers alone. With stars, at a moment that
// shows advice texts. On the offscreen platform, with the program's Tahoma.

#include "canvas/qt/QtCanvas.h"
#include "saver/SaverFrame.h"
#include "saver/SaverPaint.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

cv::saver::TFrameInput FullScreen() {
    cv::saver::TFrameInput input;
    input.Settings = cv::saver::TSaverSettings{cv::TLanguage::English, true, "Anna",
                                               cv::EncodeDateTime(1985, 3, 7, 14, 30)};
    input.Now = cv::EncodeDateTime(2024, 9, 17, 15, 42);
    input.Width = 1920;
    input.Height = 1080;
    input.SiteText = "LUMIVARA";
    return input;
}

void BM_FullScreenFrame(benchmark::State& state) {
    cv::saver::TFrameInput input = FullScreen();
    QImage image(input.Width, input.Height, QImage::Format_RGB32);
    for (auto _ : state) {
        ++input.StarSeed;
        QPainter painter(&image);
        cv::TQtCanvas canvas(painter);
        cv::saver::SaverPaint(canvas, cv::saver::ComputeFrame(input));
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_FrameNumbers(benchmark::State& state) {
    cv::saver::TFrameInput input = FullScreen();
    for (auto _ : state) {
        ++input.StarSeed;
        benchmark::DoNotOptimize(cv::saver::ComputeFrame(input));
    }
}

void Timed(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(BM_FullScreenFrame)->Apply(Timed);
BENCHMARK(BM_FrameNumbers)->Apply(Timed);
