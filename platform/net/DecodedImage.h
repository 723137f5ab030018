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
    // reads; none for data it cannot decode, and, when `maxPixelBytes` is not 0,
    // for a picture whose pixels would take more bytes (read from its header,
    // before anything is decoded).
    static std::optional<DecodedImage> Decode(std::span<const std::uint8_t> data, std::uint64_t maxPixelBytes = 0);
};

}  // namespace platform
