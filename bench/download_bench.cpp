// A game archive download: the hub's file download (ServerLoaderDirector over
// the engine's web request) in a frame loop paced at 60 and at 30 frames per
// second, against `curl -s -o`, fetching the same ~48 MB archive from the same
// loopback server (the in-app server over a folder holding it, in a process of
// its own). Prints the ratio of the mean wall-clock times (goal: at most 1.0 at
// either rate: the download goes at the network's pace, not the frames') and the
// longest frame of the hub's loop (goal: at most 20 ms). No unpacking.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "hub/server/ServerLoaderDirector.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/FrameDriver.h"

#include "RatioReporter.h"
#include "ServerProcess.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::size_t ArchiveBytes = 48u << 20;

struct Setup {
    fs::path folder;
    std::unique_ptr<ServerProcess> server;
    std::string url;
};

// Random bytes: a build of brotli files zipped without compression is about as dense.
void WriteArchive(const fs::path& path) {
    std::mt19937_64 random(7);
    std::vector<std::uint64_t> words(ArchiveBytes / sizeof(std::uint64_t));
    for (auto& word : words) word = random();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(words.data()), static_cast<std::streamsize>(ArchiveBytes));
}

void HubDownload(benchmark::State& state, const Setup& setup, std::chrono::microseconds framePeriod) {
    hub::ServerLoaderDirector loader;
    double longestFrame = 0;
    for (auto _ : state) {
        platform::FrameDriver driver;
        auto task = loader.DownloadFileAsync(setup.url, {});
        auto next = Clock::now();
        while (!task.IsCompleted()) {
            const auto begin = Clock::now();
            driver.Step();
            longestFrame = std::max(longestFrame, std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
            next += framePeriod;
            std::this_thread::sleep_until(next);
        }
        try {
            fs::remove(task.Result());
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
    state.counters["longest_frame_ms"] = longestFrame;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ArchiveBytes));
}

void CurlDownload(benchmark::State& state, const Setup& setup) {
    const auto target = setup.folder / "curl.zip";
    const auto command = fmt::format("curl -s -f -o '{}' '{}'", target.string(), setup.url);
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("curl failed");
        state.PauseTiming();
        fs::remove(target);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ArchiveBytes));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (std::system("curl --version >/dev/null 2>&1") != 0) {
        std::fprintf(stderr, "curl is not installed (Debian package curl)\n");
        return 1;
    }
    platform::EngineLogger::Default().SetSink(nullptr);  // keep the console out of the timing

    Setup setup;
    setup.folder = fs::temp_directory_path() / fmt::format("download-bench-{}", ::getpid());
    fs::create_directories(setup.folder / "site");
    WriteArchive(setup.folder / "site" / "game.zip");
    platform::Application::SetPersistentDataPath(setup.folder / "data");
    setup.server = std::make_unique<ServerProcess>(setup.folder / "site");
    setup.url = setup.server->Url() + "/game.zip";
    std::printf("archive: %.1f MB at %s\n", ArchiveBytes / 1e6, setup.url.c_str());

    constexpr std::pair<const char*, std::chrono::microseconds> Rates[] = {
        {"HubDownloadAt60fps", std::chrono::microseconds(16667)},
        {"HubDownloadAt30fps", std::chrono::microseconds(33333)},
    };
    for (const auto& [name, period] : Rates)
        benchmark::RegisterBenchmark(name, [&setup, period = period](benchmark::State& state) {
            HubDownload(state, setup, period);
        })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond)
            ->MinTime(3.0);
    benchmark::RegisterBenchmark("CurlDownload", [&setup](benchmark::State& state) { CurlDownload(state, setup); })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(3.0);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double curl = reporter.Time("CurlDownload");
    for (const auto& [name, period] : Rates) {
        const double ours = reporter.Time(name);
        if (ours > 0 && curl > 0)
            std::printf("ratio %s / curl -o: %.2fx (%.1f ms / %.1f ms; goal <= 1.0x); longest frame %.2f ms "
                        "(goal <= 20 ms)\n",
                        name, ours / curl, ours, curl, reporter.Counter(name, "longest_frame_ms"));
    }
    benchmark::Shutdown();
    setup.server.reset();
    fs::remove_all(setup.folder);
    return 0;
}
