#include "platform/net/DecodedImage.h"

#include <limits>
#include <memory>

#include <stb_image.h>

namespace platform {

std::optional<DecodedImage> DecodedImage::Decode(std::span<const std::uint8_t> data, std::uint64_t maxPixelBytes) {
    if (data.empty() || data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    int width = 0;
    int height = 0;
    int channels = 0;
    if (maxPixelBytes > 0) {
        // A few compressed bytes can declare gigabytes of pixels.
        if (!stbi_info_from_memory(data.data(), static_cast<int>(data.size()), &width, &height, &channels))
            return std::nullopt;
        if (width <= 0 || height <= 0 ||
            static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4 > maxPixelBytes)
            return std::nullopt;
    }
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &width, &height, &channels, 4),
        &stbi_image_free);
    if (!pixels || width <= 0 || height <= 0) return std::nullopt;
    DecodedImage image;
    image.width = width;
    image.height = height;
    const auto* begin = pixels.get();
    image.rgba.assign(begin, begin + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    return image;
}

}  // namespace platform
