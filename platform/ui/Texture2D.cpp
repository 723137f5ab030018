#include "platform/ui/Texture2D.h"

#include <algorithm>
#include <memory>

#include <stb/stb_image.h>

#include "platform/core/Exception.h"

namespace platform {

Texture2D::Texture2D(int width, int height) : width_(width), height_(height) {
    if (width <= 0) throw ArgumentOutOfRangeException("width", "Texture width must be positive.");
    if (height <= 0)
        throw ArgumentOutOfRangeException("height", "Texture height must be positive.");
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32());
}

std::size_t Texture2D::Index(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
}

Color Texture2D::GetPixel(int x, int y) const { return pixels_[Index(x, y)].ToColor(); }

void Texture2D::SetPixel(int x, int y, const Color& color) {
    pixels_[Index(x, y)] = Color32(color);
    ++version_;
}

void Texture2D::SetPixels32(std::vector<Color32> pixels) {
    if (pixels.size() != pixels_.size())
        throw ArgumentException("The pixel count does not match the texture size.", "pixels");
    pixels_ = std::move(pixels);
    ++version_;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> data) {
    if (data.empty() || data.size() > static_cast<std::size_t>(INT32_MAX)) return false;
    int width = 0;
    int height = 0;
    int channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &width, &height,
                              &channels, 4),
        stbi_image_free);
    if (!decoded || width <= 0 || height <= 0) return false;
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Decoded rows run top to bottom; ours run bottom to top.
    for (int row = 0; row < height; ++row) {
        const stbi_uc* source = decoded.get() + static_cast<std::size_t>(row) * width * 4;
        Color32* target = pixels.data() + static_cast<std::size_t>(height - 1 - row) * width;
        for (int x = 0; x < width; ++x)
            target[x] =
                Color32(source[x * 4], source[x * 4 + 1], source[x * 4 + 2], source[x * 4 + 3]);
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    ++version_;
    return true;
}

}  // namespace platform
