#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <zip.h>

// Deterministic bytes in runs of 16 to 215: `repeatPercent` of the runs copy
// recent bytes, the others are random, so each file compresses about as a
// build's would (packed assets hardly, code and scripts well; 0 for files that
// are already compressed).
inline std::string BenchBytes(std::size_t size, std::uint64_t seed, int repeatPercent) {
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

using BenchFiles = std::vector<std::pair<std::string, std::string>>;

// Every file deflated (level 6), as zip tools write a build's archive.
inline void WriteBenchZip(const std::filesystem::path& path, const BenchFiles& files) {
    int code = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (zip == nullptr) throw std::runtime_error("cannot create the bench archive");
    for (const auto& [name, content] : files) {
        zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
        const auto index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 6);
    }
    if (zip_close(zip) != 0) throw std::runtime_error("cannot write the bench archive");
}
