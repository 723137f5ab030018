#pragma once

#include <cstdint>
#include <string>

namespace hub {

// A game unpacked beside its cache folder, not yet in place nor recorded.
struct PreparedGameFolder {
    std::string id;
    std::string absolutePath;
    // The unpacked files' total length, measured before anything was added.
    std::int64_t size = 0;
};

}  // namespace hub
