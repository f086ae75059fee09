// The reference-database lookups as a refresh runs them: each binds, runs, reads one row and
// closes. Argument 0 reads the Russian texts, 1 the English ones.

#include "db/DataModuleDB.h"
#include "model/Language.h"

#include <QCoreApplication>

#include <array>
#include <cstddef>

#include <benchmark/benchmark.h>

namespace {

const QString DatabaseFile = QStringLiteral(LUMIVARA_DB_FILE);

class TCountingSink final : public cv::TMessageSink {
public:
    int Shown = 0;
    void ShowMessage(const QString&) override { ++Shown; }
    void ShowErrorBox(const QString&, const QString&) override { ++Shown; }
};

// A figure measured on failing lookups would say nothing about the real ones.
bool Check(benchmark::State& state, const TCountingSink& sink, bool found) {
    if (sink.Shown != 0 || !found) {
        state.SkipWithError("a lookup failed or found no text");
        return false;
    }
    return true;
}

constexpr std::array<int, 5> BandPercents{5, 20, 50, 80, 95};
constexpr std::array<int, 3> ViewTags{-1, 0, 1};

// Runs one kind of lookup over and over, the i-th call asking lookup(db, i).
template <typename Lookup>
void RunLookups(benchmark::State& state, Lookup lookup) {
    TCountingSink sink;
    const cv::TLanguage language = state.range(0) != 0 ? cv::TLanguage::English : cv::TLanguage::Russian;
    cv::TDataModuleDB db(
        DatabaseFile, [language] { return language; }, sink);
    bool found = true;
    std::size_t i = 0;
    for (auto _ : state) {
        const QString text = lookup(db, i++);
        found = found && !text.isEmpty();
        benchmark::DoNotOptimize(text);
    }
    Check(state, sink, found);
}

void BM_GetHintText(benchmark::State& state) {
    RunLookups(state, [](cv::TDataModuleDB& db, std::size_t i) {
        return db.GetHintText(static_cast<int>(i % 12), BandPercents[i % BandPercents.size()]);
    });
}

void BM_GetShortText(benchmark::State& state) {
    RunLookups(state, [](cv::TDataModuleDB& db, std::size_t i) {
        return db.GetShortText(static_cast<int>(i % 12), ViewTags[i % ViewTags.size()]);
    });
}

void BM_GetPointText(benchmark::State& state) {
    // Walks all 132 ordered pairs of different meridians.
    RunLookups(state, [](cv::TDataModuleDB& db, std::size_t i) {
        const int pair = static_cast<int>(i % 132);
        const int dominate = pair / 11;
        const int other = pair % 11;
        return db.GetPointText(other < dominate ? other : other + 1, dominate, 2);
    });
}

// Everything one refresh may ask: 12 tips, 12 short texts and, with every lucky point shown,
// 132 point texts.
void BM_FullRefresh(benchmark::State& state) {
    TCountingSink sink;
    const cv::TLanguage language = state.range(0) != 0 ? cv::TLanguage::English : cv::TLanguage::Russian;
    cv::TDataModuleDB db(
        DatabaseFile, [language] { return language; }, sink);
    bool found = true;
    for (auto _ : state) {
        for (int m = 0; m < 12; ++m) {
            const QString tip = db.GetHintText(m, 50);
            const QString text = db.GetShortText(m, 1);
            found = found && !tip.isEmpty() && !text.isEmpty();
            benchmark::DoNotOptimize(tip);
            benchmark::DoNotOptimize(text);
        }
        for (int dominate = 0; dominate < 12; ++dominate) {
            for (int meridian = 0; meridian < 12; ++meridian) {
                if (meridian == dominate)
                    continue;
                const QString text = db.GetPointText(meridian, dominate, 2);
                found = found && !text.isEmpty();
                benchmark::DoNotOptimize(text);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 156);
    Check(state, sink, found);
}

void Lookups(benchmark::internal::Benchmark* b) {
    b->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_GetHintText)->Apply(Lookups);
BENCHMARK(BM_GetShortText)->Apply(Lookups);
BENCHMARK(BM_GetPointText)->Apply(Lookups);
BENCHMARK(BM_FullRefresh)->Apply(Lookups);

} // namespace

int main(int argc, char** argv) {
    // The SQL driver is a plugin that Qt finds through the application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
