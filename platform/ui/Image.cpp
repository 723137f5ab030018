#include "platform/ui/Image.h"

#include <fmt/format.h>

#include "platform/scene/RectTransform.h"

namespace platform {

namespace {

// Sprites drawn at 100 pixels per unit show at their pixel size.
constexpr float ReferencePixelsPerUnit = 100.0f;

}  // namespace

void Image::SetSprite(std::shared_ptr<platform::Sprite> sprite) {
    if (sprite_ == sprite) return;
    sprite_ = std::move(sprite);
    SetLayoutDirty();
}

float Image::PreferredWidth() const {
    if (!sprite_) return 0;
    return sprite_->Rect().width / (sprite_->PixelsPerUnit() / ReferencePixelsPerUnit);
}

float Image::PreferredHeight() const {
    if (!sprite_) return 0;
    return sprite_->Rect().height / (sprite_->PixelsPerUnit() / ReferencePixelsPerUnit);
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rect = *GetRectTransform();
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta({PreferredWidth(), PreferredHeight()});
}

std::string Image::Describe() const {
    std::string text = "Image sprite=" + (sprite_ ? sprite_->Name() : std::string("none"));
    if (type_ == Type::Filled) text += fmt::format(" fill={:g}", fillAmount_);
    if (Color().a != 1.0f) text += fmt::format(" alpha={:g}", Color().a);
    if (!RaycastTarget()) text += " noRaycast";
    return text;
}

}  // namespace platform
