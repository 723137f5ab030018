// A cache-miss install of a game: the hub downloads the archive
// (ServerLoaderDirector), unpacks it, rewrites its page and records it
// (LocalGamesPersistentStorageDirector) in a frame loop paced at 60 frames per
// second, against `curl -s -o x.zip URL && unzip -q x.zip`, on the same archive
// from the same loopback server (the in-app server in a process of its own).
// Two archives: a build of brotli files (hardly compressible) and a deflated
// build of uncompressed files. Prints the ratio of the mean wall-clock times
// (goal: at most 1.0) and the longest frame of the hub's loop (goal: at most
// 20 ms).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "hub/analytics/AnalyticsStub.h"
#include "hub/localgames/LocalGamesPersistentStorageDirector.h"
#include "hub/localgames/LocalGamesStructureDirector.h"
#include "hub/server/ServerLoaderDirector.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/PlayerPrefs.h"

#include "BenchZip.h"
#include "RatioReporter.h"
#include "ServerProcess.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto FramePeriod = std::chrono::microseconds(16667);

// A web build's page, naming its four build files as the hub's page rewrite reads them.
std::string Page(const std::string& suffix) {
    return fmt::format(
        "<!DOCTYPE html>\n<html><body><canvas id=\"canvas\"></canvas><script>\n"
        "  var buildUrl = \"Build\";\n"
        "  const loaderUrl = buildUrl + \"/game.loader.js\";\n"
        "  const config = {{\n"
        "    dataUrl: buildUrl + \"/game.data{0}\",\n"
        "    frameworkUrl: buildUrl + \"/game.framework.js{0}\",\n"
        "    codeUrl: buildUrl + \"/game.wasm{0}\",\n"
        "  }};\n"
        "</script></body></html>\n",
        suffix);
}

// Brotli files are random-like: deflate stores them nearly as they are.
BenchFiles BrotliBuild() {
    BenchFiles files;
    files.emplace_back("index.html", Page(".br"));
    files.emplace_back("Build/game.loader.js", BenchBytes(40'000, 1, 90));
    files.emplace_back("Build/game.data.br", BenchBytes(36'000'000, 2, 0));
    files.emplace_back("Build/game.wasm.br", BenchBytes(10'000'000, 3, 0));
    files.emplace_back("Build/game.framework.js.br", BenchBytes(4'000'000, 4, 0));
    for (int i = 0; i < 20; ++i)
        files.emplace_back(fmt::format("TemplateData/image{}.png", i), BenchBytes(3'000 + 2'000 * i, 10 + i, 0));
    return files;
}

BenchFiles DeflatedBuild() {
    BenchFiles files;
    files.emplace_back("index.html", Page(""));
    files.emplace_back("Build/game.loader.js", BenchBytes(40'000, 1, 90));
    files.emplace_back("Build/game.data", BenchBytes(40'000'000, 2, 5));  // packed assets
    files.emplace_back("Build/game.wasm", BenchBytes(12'000'000, 3, 50));  // code
    files.emplace_back("Build/game.framework.js", BenchBytes(2'500'000, 4, 85));
    for (int i = 0; i < 300; ++i)
        files.emplace_back(fmt::format("StreamingAssets/level{:03}/tiles.bin", i), BenchBytes(12'000, 10 + i, 40));
    return files;
}

struct Archive {
    std::string name;
    std::string url;
    std::uintmax_t zipBytes = 0;
};

platform::Task<hub::LocalCachedGameData> Install(hub::ServerLoaderDirector* loader,
                                                 hub::ILocalGamesStorageDirector* storage, std::string url,
                                                 std::string id) {
    const std::string path = co_await loader->DownloadFileAsync(url, {});
    co_return co_await storage->SaveZipAsync(id, path, platform::Application::PersistentDataPath().string(), {});
}

void HubInstall(benchmark::State& state, const fs::path& work, const Archive& archive) {
    hub::ServerLoaderDirector loader;
    double longestFrame = 0;
    int run = 0;
    for (auto _ : state) {
        // Each run installs into an empty cache of its own.
        state.PauseTiming();
        const fs::path data = work / fmt::format("hub-{}-{}", archive.name, run++);
        platform::Application::SetPersistentDataPath(data);
        platform::PlayerPrefs::SetStorageFolder(data);
        hub::LocalGamesPersistentStorageDirector storage(std::make_shared<hub::LocalGamesStructureDirector>(),
                                                         std::make_shared<hub::AnalyticsStub>());
        platform::FrameDriver driver;
        state.ResumeTiming();

        auto task = Install(&loader, &storage, archive.url, "bench@1");
        auto next = Clock::now();
        while (!task.IsCompleted()) {
            const auto begin = Clock::now();
            driver.Step();
            longestFrame = std::max(longestFrame, std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
            next += FramePeriod;
            std::this_thread::sleep_until(next);
        }
        state.PauseTiming();
        try {
            task.Result();
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
        fs::remove_all(data);
        state.ResumeTiming();
    }
    state.counters["longest_frame_ms"] = longestFrame;
}

void CurlUnzip(benchmark::State& state, const fs::path& work, const Archive& archive) {
    const auto target = work / ("curl-" + archive.name);
    const auto command = fmt::format("curl -s -f -o '{0}/x.zip' '{1}' && unzip -q -o '{0}/x.zip' -d '{0}/game'",
                                     target.string(), archive.url);
    for (auto _ : state) {
        state.PauseTiming();
        fs::create_directories(target);
        state.ResumeTiming();
        if (std::system(command.c_str()) != 0) state.SkipWithError("curl or unzip failed");
        state.PauseTiming();
        fs::remove_all(target);
        state.ResumeTiming();
    }
}

bool Installed(const char* command, const char* package) {
    if (std::system(fmt::format("{} >/dev/null 2>&1", command).c_str()) == 0) return true;
    std::fprintf(stderr, "%s is not installed (Debian package %s)\n", package, package);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!Installed("curl --version", "curl") || !Installed("unzip -v", "unzip")) return 1;
    platform::EngineLogger::Default().SetSink(nullptr);  // keep the console out of the timing
    if (std::getenv("HUB_STREAMING_ASSETS") == nullptr)
        platform::Application::SetStreamingAssetsPath(fs::path(HUB_SOURCE_TREE) / "assets" / "streaming");

    const fs::path work = fs::temp_directory_path() / fmt::format("install-bench-{}", ::getpid());
    fs::create_directories(work / "site");
    std::vector<Archive> archives{{"br", {}, 0}, {"deflated", {}, 0}};
    WriteBenchZip(work / "site" / "br.zip", BrotliBuild());
    WriteBenchZip(work / "site" / "deflated.zip", DeflatedBuild());
    // Before any thread of the benchmark starts.
    auto server = std::make_unique<ServerProcess>(work / "site");
    for (auto& archive : archives) {
        archive.url = server->Url() + "/" + archive.name + ".zip";
        archive.zipBytes = fs::file_size(work / "site" / (archive.name + ".zip"));
        std::printf("archive %s: %.1f MB at %s\n", archive.name.c_str(), archive.zipBytes / 1e6, archive.url.c_str());
    }

    for (const auto& archive : archives) {
        benchmark::RegisterBenchmark(("HubInstallAt60fps/" + archive.name).c_str(),
                                     [&work, &archive](benchmark::State& state) { HubInstall(state, work, archive); })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond)
            ->MinTime(3.0);
        benchmark::RegisterBenchmark(("CurlUnzip/" + archive.name).c_str(),
                                     [&work, &archive](benchmark::State& state) { CurlUnzip(state, work, archive); })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond)
            ->MinTime(3.0);
    }

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& archive : archives) {
        const double ours = reporter.Time("HubInstallAt60fps/" + archive.name);
        const double theirs = reporter.Time("CurlUnzip/" + archive.name);
        if (ours > 0 && theirs > 0)
            std::printf("%s: ratio hub install at 60 fps / curl -o && unzip -q: %.2fx (%.1f ms / %.1f ms; goal <= 1.0x); "
                        "longest frame %.2f ms (goal <= 20 ms)\n",
                        archive.name.c_str(), ours / theirs, ours, theirs,
                        reporter.Counter("HubInstallAt60fps/" + archive.name, "longest_frame_ms"));
    }
    benchmark::Shutdown();
    server.reset();
    fs::remove_all(work);
    return 0;
}
