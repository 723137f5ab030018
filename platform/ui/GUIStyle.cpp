#include "platform/ui/GUIStyle.h"

#include "platform/ui/TextMeasure.h"

namespace platform {

Vector2 GUIStyle::CalcSize(const std::string& text) const {
    const Vector2 size = TextMeasure::Measure(text, EffectiveFontSize(), fontStyle_);
    return {size.x + static_cast<float>(padding_.Horizontal()), size.y + static_cast<float>(padding_.Vertical())};
}

float GUIStyle::CalcHeight(const std::string& text, float width) const {
    const float inner = width - static_cast<float>(padding_.Horizontal());
    const Vector2 size = TextMeasure::Measure(text, EffectiveFontSize(), fontStyle_, wordWrap_ ? inner : 0.0f);
    return size.y + static_cast<float>(padding_.Vertical());
}

}  // namespace platform
