// The activity model of one date and of a year of dates, the fast form beside the plain
// formulas (LiteralModel). Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true.
#include "LiteralModel.h"
#include "model/ActivityModel.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

// One input of the model: the shown date and the birth date, each already turned into its
// DayAngle, so the loops that read these pairs do not time that conversion.
struct Angles {
    float date;
    float birth;
};

// A spread of dates and birth dates, so that no single curve decides the figures.
const std::array<Angles, 8>& SomeDates() {
    // Built once, on the first call; later calls return a reference to the same array.
    static const std::array<Angles, 8> dates = [] {
        const cv::TDateTime shown[] = {cv::EncodeDateTime(2024, 3, 15), cv::EncodeDateTime(2000, 1, 1),
                                       cv::EncodeDateTime(1987, 7, 4),  cv::EncodeDateTime(2031, 11, 30),
                                       cv::EncodeDateTime(1850, 5, 9),  cv::EncodeDateTime(2024, 12, 31),
                                       cv::EncodeDateTime(2100, 9, 21), cv::EncodeDateTime(1999, 2, 14)};
        // Paired with shown by index, so both lists need an entry for each of the eight slots. The
        // second pair is the same day twice, which gives two equal angles; the fifth has both
        // dates before 1900.
        const cv::TDateTime born[] = {cv::EncodeDateTime(2000, 1, 1),  cv::EncodeDateTime(2000, 1, 1),
                                      cv::EncodeDateTime(1960, 10, 3), cv::EncodeDateTime(1990, 6, 30),
                                      cv::EncodeDateTime(1801, 2, 1),  cv::EncodeDateTime(1975, 4, 18),
                                      cv::EncodeDateTime(2050, 8, 8),  cv::EncodeDateTime(1945, 12, 24)};
        std::array<Angles, 8> angles{};
        for (std::size_t n = 0; n < angles.size(); ++n)
            angles[n] = {cv::DayAngle(shown[n]), cv::DayAngle(born[n])};
        return angles;
    }();
    return dates;
}

// Fast and Literal offer the same four static functions, so a benchmark template takes either as
// its Model and the choice is made at compile time. A signature changed in one must change in the
// other.
struct Fast {
    static float Amplitude(int i, float d, float b) { return cv::Amplitude(i, d, b); }
    static int ActivityAt(int i, int m, float a) { return cv::ActivityAt(i, m, a); }
    static cv::TPeriodTable Periods(float d, float b) { return cv::ComputePeriods(d, b); }
    static std::vector<cv::TLuckyPoint> Points(float d, float b) { return cv::ComputeLuckyPoints(d, b); }
};

struct Literal {
    static float Amplitude(int i, float d, float b) { return cv::literal::Amplitude(i, d, b); }
    static int ActivityAt(int i, int m, float a) { return cv::literal::ActivityAt(i, m, a); }
    static cv::TPeriodTable Periods(float d, float b) { return cv::literal::ComputePeriods(d, b); }
    static std::vector<cv::TLuckyPoint> Points(float d, float b) { return cv::literal::ComputeLuckyPoints(d, b); }
};

// What the main window computes for one moment: the twelve amplitudes and percents at the
// shown minute, the period bounds and the lucky points.
template <class Model>
void WholeModel(cv::TDateTime shown, float birth) {
    const float date = cv::DayAngle(shown);
    const int minute = cv::MinuteOfTheDay(shown);
    for (int i = 0; i < cv::MeridianCount; ++i) {
        const float amplitude = Model::Amplitude(i, date, birth);
        // The result is used nowhere else; without DoNotOptimize the compiler could drop the
        // calculation being timed.
        benchmark::DoNotOptimize(Model::ActivityAt(i, minute, amplitude));
    }
    benchmark::DoNotOptimize(Model::Periods(date, birth));
    benchmark::DoNotOptimize(Model::Points(date, birth));
}

template <class Model>
void BM_ComputePeriods(benchmark::State& state) {
    std::size_t n = 0;
    for (auto _ : state) {
        // Walks the pairs in turn and wraps round: with eight pairs, n = 9 reads entry 1. Both
        // models meet the same pairs in the same order, but a run of fewer than eight iterations
        // covers only the first ones.
        const Angles& a = SomeDates()[n++ % SomeDates().size()];
        benchmark::DoNotOptimize(Model::Periods(a.date, a.birth));
    }
}

template <class Model>
void BM_ComputeLuckyPoints(benchmark::State& state) {
    std::size_t n = 0;
    for (auto _ : state) {
        const Angles& a = SomeDates()[n++ % SomeDates().size()];
        benchmark::DoNotOptimize(Model::Points(a.date, a.birth));
    }
}

template <class Model>
void BM_WholeModelOfADate(benchmark::State& state) {
    // These moments carry a time of day, which WholeModel needs for the minute. The 1850 one lies
    // before the birth date below.
    const cv::TDateTime shown[] = {cv::EncodeDateTime(2024, 3, 15, 7, 9), cv::EncodeDateTime(2000, 1, 1),
                                   cv::EncodeDateTime(1850, 5, 9, 23, 59), cv::EncodeDateTime(2100, 9, 21, 12, 30)};
    // Converted once, outside the timing; the angle of the shown date is computed inside
    // WholeModel and is timed.
    const float birth = cv::DayAngle(cv::EncodeDateTime(2000, 1, 1));
    std::size_t n = 0;
    for (auto _ : state)
        WholeModel<Model>(shown[n++ % std::size(shown)], birth);
}

template <class Model>
void BM_YearOfDates(benchmark::State& state) {
    const cv::TDateTime first = cv::EncodeDateTime(2024, 1, 1, 12, 0);
    const float birth = cv::DayAngle(cv::EncodeDateTime(2000, 1, 1));
    // One iteration is the whole leap year: day 0 is 1 January and day 365 is 31 December 2024,
    // each at 12:00.
    for (auto _ : state)
        for (int day = 0; day < 366; ++day)
            WholeModel<Model>(cv::IncDay(first, day), birth);
    // The reported time is for a year, while the items rate counts single dates: 2 iterations make
    // 732 items.
    state.SetItemsProcessed(state.iterations() * 366);
}

BENCHMARK(BM_ComputePeriods<Fast>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComputePeriods<Literal>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComputeLuckyPoints<Fast>)->Unit(benchmark::kMicrosecond);
// In milliseconds, where the Fast line above is in microseconds; mind the unit when comparing the
// two.
BENCHMARK(BM_ComputeLuckyPoints<Literal>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeModelOfADate<Fast>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeModelOfADate<Literal>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearOfDates<Fast>)->Unit(benchmark::kMillisecond);
// One pass of the plain form over a year takes tens of seconds.
BENCHMARK(BM_YearOfDates<Literal>)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    // The minute tables are filled on first use; fill them before any timing starts.
    benchmark::DoNotOptimize(cv::ComputePeriods(0.5f, 0.5f));
    // Takes the flags it knows out of argc and argv, so it must run before the check below, which
    // ends the program with 1 if an argument is left over.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
