#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Texture2D.h"

namespace platform {

// A rectangle of a texture shown by an Image, with a pivot and a pixel density.
class Sprite {
    struct Key {};

public:
    // The rectangle must lie inside the texture (ArgumentException otherwise).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
    const platform::Rect& Rect() const { return rect_; }
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // The edges that a sliced image keeps unstretched, in pixels: left, bottom,
    // right, top (x, y, z, w).
    Vector4 Border() const { return border_; }
    void SetBorder(Vector4 border) { border_ = border; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Sprite(Key, std::shared_ptr<Texture2D> texture, const platform::Rect& rect, Vector2 pivot,
           float pixelsPerUnit);

private:
    std::shared_ptr<Texture2D> texture_;
    platform::Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Vector4 border_;
    std::string name_;
};

}  // namespace platform
