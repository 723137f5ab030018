#pragma once

#include <cstdint>
#include <tuple>

namespace hub {

// Three flags in the low bits of one byte: bit 0 of each argument only.
struct IntExtensions {
    static constexpr std::uint8_t PackBits(std::int32_t a, std::int32_t b, std::int32_t c) {
        return static_cast<std::uint8_t>((a & 1) | ((b & 1) << 1) | ((c & 1) << 2));
    }

    static constexpr std::tuple<std::int32_t, std::int32_t, std::int32_t> UnpackBits(
        std::uint8_t bits) {
        return {bits & 1, (bits >> 1) & 1, (bits >> 2) & 1};
    }
};

}  // namespace hub
