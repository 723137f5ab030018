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
#include <zip.h>

#include "hub/localgames/ZipArchiveExtractor.h"

#include "RatioReporter.h"

namespace {

namespace fs = std::filesystem;

// Deterministic bytes in runs of 16 to 215: `repeatPercent` of the runs copy
// recent bytes, the others are random, so each file compresses about as a
// build's would (packed assets hardly, code and scripts well).
std::string Bytes(std::size_t size, std::uint64_t seed, int repeatPercent) {
    std::string out;
    out.reserve(size);
    std::uint64_t state = seed;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    while (out.size() < size) {
        const auto r = next();
        const std::size_t length = std::min<std::size_t>(16 + (r >> 8) % 200, size - out.size());
        if (out.size() > 4096 && static_cast<int>(r % 100) < repeatPercent) {
            const std::size_t from = out.size() - 1 - (r >> 20) % 4000;
            for (std::size_t i = 0; i < length; ++i) out.push_back(out[from + i]);
        } else {
            for (std::size_t i = 0; i < length; i += 8) {
                const auto random = next();
                for (std::size_t b = 0; b < 8 && i + b < length; ++b)
                    out.push_back(static_cast<char>(random >> (8 * b)));
            }
        }
    }
    return out;
}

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

    std::vector<std::pair<std::string, std::string>> files;
    files.emplace_back("index.html", std::string(2000, 'h'));
    files.emplace_back("Build/game.loader.js", Bytes(40'000, 1, 90));
    files.emplace_back("Build/game.data", Bytes(40'000'000, 2, 5));       // packed assets
    files.emplace_back("Build/game.wasm", Bytes(12'000'000, 3, 50));      // code
    files.emplace_back("Build/game.framework.js", Bytes(2'500'000, 4, 85));
    for (int i = 0; i < 300; ++i)
        files.emplace_back(fmt::format("StreamingAssets/level{:03}/tiles.bin", i), Bytes(12'000, 10 + i, 40));

    int code = 0;
    zip_t* zip = zip_open(archive.zip.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (zip == nullptr) throw std::runtime_error("cannot create the bench archive");
    for (const auto& [name, content] : files) {
        zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
        const auto index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 6);
        archive.unpackedBytes += content.size();
    }
    if (zip_close(zip) != 0) throw std::runtime_error("cannot write the bench archive");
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
