// Unpacking a generated ~50 MB web-build archive: the hub's extractor against
// Info-ZIP's `unzip -q`, in the same run, on the same disk. Prints the ratio of
// the mean wall-clock times (goal: at most 1.2).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "hub/localgames/ZipArchiveExtractor.h"

#include "BenchZip.h"
#include "RatioReporter.h"

namespace {

namespace fs = std::filesystem;

struct Archive {
    fs::path folder;
    fs::path zip;
    std::uintmax_t zipBytes = 0;
    std::uintmax_t unpackedBytes = 0;
    std::size_t files = 0;
};

Archive MakeArchive() {
    Archive archive;
    archive.folder = fs::temp_directory_path() / fmt::format("unzip-bench-{}", ::getpid());
    fs::create_directories(archive.folder);
    archive.zip = archive.folder / "build.zip";

    BenchFiles files;
    files.emplace_back("index.html", std::string(2000, 'h'));
    files.emplace_back("Build/game.loader.js", BenchBytes(40'000, 1, 90));
    files.emplace_back("Build/game.data", BenchBytes(40'000'000, 2, 5));       // packed assets
    files.emplace_back("Build/game.wasm", BenchBytes(12'000'000, 3, 50));      // code
    files.emplace_back("Build/game.framework.js", BenchBytes(2'500'000, 4, 85));
    for (int i = 0; i < 300; ++i)
        files.emplace_back(fmt::format("StreamingAssets/level{:03}/tiles.bin", i), BenchBytes(12'000, 10 + i, 40));

    WriteBenchZip(archive.zip, files);
    for (const auto& file : files) archive.unpackedBytes += file.second.size();
    archive.zipBytes = fs::file_size(archive.zip);
    archive.files = files.size();
    return archive;
}

void Unpack(benchmark::State& state, const Archive& archive, bool infoZip) {
    const auto target = archive.folder / (infoZip ? "unzip" : "ours");
    const auto command = fmt::format("unzip -q -o '{}' -d '{}'", archive.zip.string(), target.string());
    for (auto _ : state) {
        if (infoZip) {
            if (std::system(command.c_str()) != 0) state.SkipWithError("unzip failed");
        } else {
            hub::ZipArchiveExtractor::ExtractToNewDirectory(archive.zip, target);
        }
        state.PauseTiming();
        fs::remove_all(target);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * archive.unpackedBytes));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (std::system("unzip -v >/dev/null 2>&1") != 0) {
        std::fprintf(stderr, "Info-ZIP unzip is not installed (Debian package unzip)\n");
        return 1;
    }
    const auto archive = MakeArchive();
    std::printf("archive: %s, %.1f MB zipped, %.1f MB in %zu files\n", archive.zip.c_str(),
                archive.zipBytes / 1e6, archive.unpackedBytes / 1e6, archive.files);

    for (const bool infoZip : {false, true})
        benchmark::RegisterBenchmark(infoZip ? "InfoZipUnzip" : "HubExtractor",
                                     [&archive, infoZip](benchmark::State& state) {
                                         Unpack(state, archive, infoZip);
                                     })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond)
            ->MinTime(3.0);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ours = reporter.Time("HubExtractor");
    const double unzip = reporter.Time("InfoZipUnzip");
    if (ours > 0 && unzip > 0)
        std::printf("ratio hub extractor / unzip -q: %.2fx (%.1f ms / %.1f ms; goal <= 1.2x)\n",
                    ours / unzip, ours, unzip);
    benchmark::Shutdown();
    fs::remove_all(archive.folder);
    return 0;
}
