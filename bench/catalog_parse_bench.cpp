// Reading one catalog page of 1,000 game records into the catalog records, as the
// page sources read it, next to nlohmann's raw parse of the same text into a JSON
// tree. Prints the ratio of the median CPU times of five repetitions (goal: at most 2x
// the raw parse): CPU time and medians, as the machine may be shared.
#include <cstdio>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "hub/catalog/CatalogEntries.h"
#include "hub/catalog/HubCatalogDTO.h"
#include "hub/core/HubJsonReader.h"

namespace {

constexpr int kGroups = 20;
constexpr int kGamesPerGroup = 50;

// A page as the backend writes it: rows of games with every key of a game record.
std::string CatalogPage() {
    nlohmann::json data = nlohmann::json::array();
    for (int g = 0; g < kGroups; ++g) {
        nlohmann::json bundles = nlohmann::json::array();
        for (int i = 0; i < kGamesPerGroup; ++i) {
            const int n = g * kGamesPerGroup + i;
            bundles.push_back({{"id", fmt::format("g{:04}", n)},
                               {"name", fmt::format("Game number {}", n)},
                               {"gameUrl", fmt::format("https://cdn.hub.example/games/com.hub.game{:04}.zip", n)},
                               {"img", fmt::format("https://cdn.hub.example/icons/com.hub.game{:04}.png", n)},
                               {"version", fmt::format("1.{}.{}", n % 10, n % 7)},
                               {"bundle", fmt::format("com.hub.game{:04}", n)},
                               {"isPortrait", n % 2 == 0},
                               {"provider", n % 3 == 0 ? "Playhop" : "Native"}});
        }
        data.push_back({{"name", fmt::format("Row {}", g)}, {"bundles", std::move(bundles)}});
    }
    return nlohmann::json{{"message", "ok"}, {"data", std::move(data)}}.dump();
}

const std::string& Page() {
    static const std::string page = CatalogPage();
    return page;
}

void RawParse(benchmark::State& state) {
    for (auto _ : state) {
        auto document = nlohmann::json::parse(Page());
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Page().size()));
}

void ReadRecords(benchmark::State& state) {
    for (auto _ : state) {
        auto page = hub::HubJsonReader::Read<hub::HubCatalogDTO>("https://api.hub.example/catalog?page=1", Page(),
                                                                  &hub::CatalogEntries::RequireBundles);
        if (!page || page->data->size() != kGroups) state.SkipWithError("the page did not read");
        benchmark::DoNotOptimize(page);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Page().size()));
}

// Keeps the median CPU time of each benchmark for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
    double Time(const std::string& name) const {
        const auto found = times_.find(name);
        return found == times_.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf("catalog page: %d games in %d rows, %.1f KB\n", kGroups * kGamesPerGroup, kGroups,
                Page().size() / 1e3);
    for (const auto& [name, function] : {std::pair{"RawParse", &RawParse}, std::pair{"ReadRecords", &ReadRecords}})
        benchmark::RegisterBenchmark(name, function)
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(0.5)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double records = reporter.Time("ReadRecords");
    const double raw = reporter.Time("RawParse");
    if (records > 0 && raw > 0)
        std::printf("ratio records / raw parse: %.2fx (%.1f us / %.1f us; goal <= 2x)\n", records / raw, records,
                    raw);
    benchmark::Shutdown();
    return 0;
}
