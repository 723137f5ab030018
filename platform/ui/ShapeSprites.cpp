#include "platform/ui/ShapeSprites.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Exception.h"

namespace platform {

std::shared_ptr<Sprite> MakeRoundedRectSprite(int radius) {
    if (radius < 0) throw ArgumentOutOfRangeException("radius", "A corner radius cannot be negative.");
    const int size = 2 * radius + 2;
    auto texture = std::make_shared<Texture2D>(size, size);
    texture->SetName("RoundedRect" + std::to_string(radius));
    std::vector<Color32> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    const float r = static_cast<float>(radius);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance from the pixel's centre to the nearest corner circle's centre, outside the straight part.
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float dx = std::max({r - px, px - (static_cast<float>(size) - r), 0.0f});
            const float dy = std::max({r - py, py - (static_cast<float>(size) - r), 0.0f});
            const float coverage = std::clamp(r - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)] =
                Color32(255, 255, 255, static_cast<std::uint8_t>(std::lround(coverage * 255.0f)));
        }
    texture->SetPixels32(std::move(pixels));
    auto sprite = Sprite::Create(texture);
    sprite->SetBorder({r, r, r, r});
    return sprite;
}

}  // namespace platform
