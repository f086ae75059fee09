// The main window's refresh cycle and its biggest picture, as the user meets them: the state's
// Recalculate of every mouse move while the time slider is dragged (no lucky points, no markers),
// its full Recalculate of every minute and every step on a day with many lucky points (a marker
// with its database text for each, which the widgets rebuild from the state), and one paint of the
// periods panel.
//
// The real main window with the real database, on the offscreen platform.

#include "tests/app/WindowFixture.h"

#include "view/PointMarkers.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const cv::TDateTime Birth = cv::EncodeDateTime(2000, 1, 1);

// The day of 2024 with the most lucky points for Birth, at 10:07 (no periodic tip falls due).
cv::TDateTime BusyDay() {
    cv::TDateTime best = 0;
    std::size_t most = 0;
    for (int day = 0; day < 366; ++day) {
        const cv::TDateTime date = cv::EncodeDateTime(2024, 1, 1) + day;
        const std::size_t count = cv::ComputeLuckyPoints(cv::DayAngle(date), cv::DayAngle(Birth)).size();
        if (count > most) {
            most = count;
            best = date;
        }
    }
    return best + (10 * 60 + 7) / 1440.0;
}

std::unique_ptr<TWindowFixture> Window(cv::TDateTime moment) {
    auto f = std::make_unique<TWindowFixture>(moment,
                                              "[Chronovital]\nHint=1\nPoints=1\nBirth=01.01.2000 00:00:00\n");
    f->Main.show();
    return f;
}

int MarkerCount(const TWindowFixture& f) {
    return static_cast<int>(f.Find<QWidget>(QStringLiteral("PanelPeriod"))
                                ->findChildren<cv::TPoints*>(Qt::FindDirectChildrenOnly)
                                .size());
}

void BM_DragRecalculate(benchmark::State& state) {
    const auto f = Window(BusyDay());
    auto& slider = *f->Find<QToolButton>(QStringLiteral("SpeedButtonTime"));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), slider.mapToGlobal(QPointF(10, 10)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &press);
    if (!f->State().IsDragging()) {
        state.SkipWithError("the slider is not being dragged");
        return;
    }
    for (auto _ : state)
        f->State().Recalculate();
    state.counters["markers"] = MarkerCount(*f);
}

void BM_FullRecalculate(benchmark::State& state) {
    const auto f = Window(BusyDay());
    for (auto _ : state)
        f->State().Recalculate();
    state.counters["markers"] = MarkerCount(*f);
    if (MarkerCount(*f) == 0 || !f->Sink.Messages.isEmpty())
        state.SkipWithError("no markers, or a message was shown");
}

void BM_PanelPeriodPaint(benchmark::State& state) {
    const auto f = Window(BusyDay());
    QWidget& panel = *f->Find<QWidget>(QStringLiteral("PanelPeriod"));
    QImage image(panel.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        panel.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        benchmark::DoNotOptimize(image.constBits());
    }
}

void Timed(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(BM_DragRecalculate)->Apply(Timed);
BENCHMARK(BM_FullRecalculate)->Apply(Timed);
BENCHMARK(BM_PanelPeriodPaint)->Apply(Timed);
