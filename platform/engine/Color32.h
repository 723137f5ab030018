#pragma once

#include <cstdint>

namespace platform {

// The engine's 32-bit colour: one byte per channel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend constexpr bool operator==(Color32, Color32) = default;
};

}  // namespace platform
