#include "platform/ui/RawImage.h"

#include <fmt/format.h>

#include "platform/scene/RectTransform.h"

namespace platform {

void RawImage::SetNativeSize() {
    if (!texture_) return;
    RectTransform& rect = *GetRectTransform();
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta({static_cast<float>(texture_->Width()) * uvRect_.width,
                       static_cast<float>(texture_->Height()) * uvRect_.height});
}

std::string RawImage::Describe() const {
    if (!texture_) return "RawImage texture=none";
    return fmt::format("RawImage texture={}x{}", texture_->Width(), texture_->Height());
}

}  // namespace platform
