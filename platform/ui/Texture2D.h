#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// An RGBA image held in memory. Pixel (0, 0) is the bottom-left one, as the
// engine addresses textures.
class Texture2D {
public:
    // A width x height texture of transparent black pixels.
    Texture2D(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Out-of-range coordinates are clamped to the edge.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // Needs exactly Width() x Height() pixels, bottom row first.
    void SetPixels32(std::vector<Color32> pixels);
    // Uploads to the GPU on a device; nothing to do here.
    void Apply() {}
    // Changes whenever the pixels do, so a drawing cache knows when to rebuild.
    std::uint64_t Version() const { return version_; }

    // Decodes PNG or JPEG data, replacing size and pixels. False (texture
    // unchanged) when the data is not an image that can be decoded.
    bool LoadImage(std::span<const std::uint8_t> data);

private:
    std::size_t Index(int x, int y) const;

    int width_;
    int height_;
    std::string name_;
    std::vector<Color32> pixels_;
    std::uint64_t version_ = 0;
};

}  // namespace platform
