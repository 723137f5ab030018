// The home catalog's director reading 10 backend pages of 1,000 game records each into
// its rows (records read, converted to game models and merged by row title), next to
// nlohmann's raw parse of the same ten texts into JSON trees. The pages are served from
// memory, so the ratio is the catalog's own work over the parse (goal: at most 2x).
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "RatioReporter.h"
#include "framework/log/Log.h"
#include "hub/ads/AdsStub.h"
#include "hub/analytics/AnalyticsStub.h"
#include "hub/catalog/HubCatalogDirector.h"
#include "hub/remoteconfig/GameAnalyticsRemoteConfigDirector.h"
#include "hub/runtime/OrientationDirector.h"
#include "platform/sdk/gameanalytics/SimulatedGameAnalytics.h"

namespace {

constexpr int kPages = 10;
constexpr int kRows = 20;
constexpr int kGamesPerRow = 50;
// 10 * 20 * 50 = 10,000 games, which ReadIntoRows expects to find again after the merge.
constexpr int kGames = kPages * kRows * kGamesPerRow;
constexpr const char* kServer = "https://api.hub.example/";

// Page `page` (from 1) as the backend writes it: every page has the same row titles, so
// the director merges each row across all pages.
std::string CatalogPage(int page) {
    nlohmann::json data = nlohmann::json::array();
    for (int row = 0; row < kRows; ++row) {
        nlohmann::json bundles = nlohmann::json::array();
        for (int i = 0; i < kGamesPerRow; ++i) {
            // Numbers the games without gaps or repeats over all pages, counting rows and games
            // from 0: page 2, row 3, game 4 gives ((2 - 1) * 20 + 3) * 50 + 4 = 1154, so its id is
            // g01154.
            const int n = ((page - 1) * kRows + row) * kGamesPerRow + i;
            bundles.push_back({{"id", fmt::format("g{:05}", n)},
                               {"name", fmt::format("Game number {}", n)},
                               {"gameUrl", fmt::format("https://cdn.hub.example/games/com.hub.game{:05}.zip", n)},
                               {"img", fmt::format("https://cdn.hub.example/icons/com.hub.game{:05}.png", n)},
                               {"version", fmt::format("1.{}.{}", n % 10, n % 7)},
                               {"bundle", fmt::format("com.hub.game{:05}", n)},
                               {"isPortrait", n % 2 == 0},
                               {"provider", n % 3 == 0 ? "Playhop" : "Native"}});
        }
        data.push_back({{"name", fmt::format("Row {}", row)}, {"bundles", std::move(bundles)}});
    }
    // nlohmann turns a braced list into an object when each element is a pair that starts with a
    // string, otherwise into an array; the records above rely on this too.
    return nlohmann::json{{"message", "ok"}, {"data", std::move(data)}}.dump();
}

// Made on the first call and kept. main calls PagesSize before the benchmarks run, so writing the
// pages is not part of any measured time.
const std::vector<std::string>& Pages() {
    static const std::vector<std::string> pages = [] {
        std::vector<std::string> made;
        for (int page = 1; page <= kPages; ++page) made.push_back(CatalogPage(page));
        return made;
    }();
    return pages;
}

std::size_t PagesSize() {
    std::size_t size = 0;
    for (const auto& page : Pages()) size += page.size();
    return size;
}

// Answers "catalog?page=N..." with page N at once; a page past the last ends the catalog.
class MemoryPages final : public hub::IServerLoaderDirector {
public:
    platform::Task<std::string> LoadStringAsync(std::string url, platform::CancellationToken,
                                                hub::ProgressSink) override {
        // None of these loads awaits anything, so no network or disk time gets into the result.
        co_return Answer(url).Text;
    }
    platform::Task<hub::TextResponse> LoadTextAsync(std::string url, platform::CancellationToken,
                                                    hub::ProgressSink) override {
        co_return Answer(url);
    }
    platform::Task<std::shared_ptr<const platform::DecodedImage>> DownloadTextureAsync(
        std::string, platform::CancellationToken, hub::ProgressSink) override {
        co_return nullptr;
    }
    platform::Task<std::string> DownloadFileAsync(std::string, platform::CancellationToken,
                                                  hub::ProgressSink) override {
        co_return std::string();
    }

private:
    static hub::TextResponse Answer(const std::string& url) {
        // stoi stops at the first character that is not a digit, so "catalog?page=3&x=1" gives 3;
        // a number must follow "page=", or it throws. An address without "page=" counts as page 0
        // and gets the empty answer, as page 11 does.
        const auto at = url.find("page=");
        const int page = at == std::string::npos ? 0 : std::stoi(url.substr(at + 5));
        if (page >= 1 && page <= kPages) return {Pages()[static_cast<std::size_t>(page - 1)], 200};
        return {R"({"message":"ok","data":[]})", 200};
    }
};

// A fixed address and a selection that succeeds at once, so that choosing a server adds next to
// nothing to the time.
class OneServer final : public hub::IServerSelectionDirector {
public:
    platform::Uri SelectedServer() const override { return platform::Uri(kServer); }
    bool SelectedServerMissed() const override { return false; }
    platform::Task<bool> SelectServer(platform::CancellationToken) override { co_return true; }
};

// The baseline. Each tree is built and freed inside the timed loop, and DoNotOptimize keeps the
// compiler from dropping a result that nobody reads.
void RawParse(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& page : Pages()) {
            auto document = nlohmann::json::parse(page);
            benchmark::DoNotOptimize(document);
        }
    }
    // Both benchmarks count the same bytes for an iteration, so their throughputs can be compared
    // directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * PagesSize()));
}

void ReadIntoRows(benchmark::State& state) {
    // Made once, outside the timed loop, and shared by the directors of all iterations.
    const auto loader = std::make_shared<MemoryPages>();
    const auto orientation = std::make_shared<hub::OrientationDirector>();
    const auto analytics = std::make_shared<hub::AnalyticsStub>();
    const auto selection = std::make_shared<OneServer>();
    const auto ads = std::make_shared<hub::AdsStub>();
    const auto remoteConfig = std::make_shared<hub::GameAnalyticsRemoteConfigDirector>(
        std::make_shared<platform::SimulatedGameAnalytics>());
    for (auto _ : state) {
        // A new director each time: its model cache would otherwise answer every record.
        const auto director = std::make_shared<hub::HubCatalogDirector>(loader, orientation, analytics, selection,
                                                                        ads, remoteConfig);
        // The initialization accounts for page 1, so the loop asks for pages 2 to 10 and stops at
        // the first that fails.
        bool loaded = director->InitializeAsync("null", "", {}, {}).Result();
        for (int page = 2; page <= kPages && loaded; ++page) loaded = director->LoadNextPartData({}).Result();
        // Keeps a wrong result from passing as a fast one. Merged by title, the pages must give 20
        // rows of 50 * 10 = 500 games; left unmerged they would give 200 rows. After SkipWithError
        // the reporter leaves the run out, its time reads as 0 and main returns 1.
        std::size_t games = 0;
        for (const auto& row : director->Container()) games += row->games.size();
        if (!loaded || director->Container().size() != kRows || games != kGames)
            state.SkipWithError("the pages did not read into their rows");
        benchmark::DoNotOptimize(director->Container());
        // Timed with the rest, as the freeing of the trees is in the raw parse.
        director->Dispose();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * PagesSize()));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // One log line per page would be measured with the catalog.
    framework::Log::enable = false;
    std::printf("catalog: %d games in %d rows over %d pages, %.1f KB\n", kGames, kRows, kPages, PagesSize() / 1e3);
    // The names must match those asked of the reporter below. It keeps runs by function name
    // alone, without the minimum time that the console adds to the name.
    for (const auto& [name, function] : {std::pair{"RawParse", &RawParse}, std::pair{"ReadIntoRows", &ReadIntoRows}})
        benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMillisecond)->MinTime(1.0);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double rows = reporter.Time("ReadIntoRows");
    const double raw = reporter.Time("RawParse");
    // A time is 0 when a benchmark failed or a command-line filter left it out; then no ratio is
    // printed and the exit code is 1. The goal is only printed: a ratio above 2 still returns 0.
    if (rows > 0 && raw > 0)
        std::printf("ratio rows / raw parse: %.2fx (%.2f ms / %.2f ms; goal <= 2x)\n", rows / raw, rows, raw);
    benchmark::Shutdown();
    return rows > 0 && raw > 0 ? 0 : 1;
}
