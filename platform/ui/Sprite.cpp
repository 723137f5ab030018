#include "platform/ui/Sprite.h"

#include "platform/core/Exception.h"

namespace platform {

Sprite::Sprite(Key, std::shared_ptr<Texture2D> texture, const platform::Rect& rect, Vector2 pivot,
               float pixelsPerUnit)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {
    name_ = texture_->Name();
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture,
                                       const platform::Rect& rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) throw ArgumentNullException("texture");
    if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
        rect.XMax() > static_cast<float>(texture->Width()) ||
        rect.YMax() > static_cast<float>(texture->Height()))
        throw ArgumentException("Could not create sprite: the rectangle lies outside the texture.",
                                "rect");
    if (pixelsPerUnit <= 0)
        throw ArgumentOutOfRangeException("pixelsPerUnit", "Pixels per unit must be positive.");
    return std::make_shared<Sprite>(Key{}, std::move(texture), rect, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
    if (!texture) throw ArgumentNullException("texture");
    const platform::Rect whole(0, 0, static_cast<float>(texture->Width()),
                               static_cast<float>(texture->Height()));
    return Create(std::move(texture), whole);
}

}  // namespace platform
