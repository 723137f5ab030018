#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// A decoded picture: 8-bit RGBA pixels, rows from the top, four bytes a pixel.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // PNG, JPEG, BMP, GIF (first frame), TGA and the other formats stb_image
    // reads; none for data it cannot decode.
    static std::optional<DecodedImage> Decode(std::span<const std::uint8_t> data);
};

}  // namespace platform
