#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/FontStyle.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/Texture2D.h"

namespace platform {

// Space kept inside an immediate-mode element's rectangle, in pixels.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

// How an immediate-mode element looks in its normal state.
struct GUIStyleState {
    std::shared_ptr<Texture2D> background;
    Color textColor = Color::Black();
};

// The look of an immediate-mode element: background, text and padding. Copies
// are independent, so a component can start from a skin's style and change it.
class GUIStyle {
public:
    static constexpr int DefaultFontSize = 13;

    GUIStyleState& Normal() { return normal_; }
    const GUIStyleState& Normal() const { return normal_; }
    RectOffset& Padding() { return padding_; }
    const RectOffset& Padding() const { return padding_; }
    // 0 stands for DefaultFontSize.
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    int EffectiveFontSize() const { return fontSize_ > 0 ? fontSize_ : DefaultFontSize; }
    platform::FontStyle FontStyle() const { return fontStyle_; }
    void SetFontStyle(platform::FontStyle style) { fontStyle_ = style; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap) { wordWrap_ = wrap; }

    // The size the text needs in this style, padding included, on one line per
    // line of the text.
    Vector2 CalcSize(const std::string& text) const;
    // The height the text needs at this width, padding included (wrapped when
    // the style wraps).
    float CalcHeight(const std::string& text, float width) const;

private:
    GUIStyleState normal_;
    RectOffset padding_;
    int fontSize_ = 0;
    platform::FontStyle fontStyle_ = platform::FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wordWrap_ = false;
};

// The styles the immediate-mode elements use when given none.
struct GUISkin {
    GUIStyle box;
    GUIStyle label;
    GUIStyle button;
};

}  // namespace platform
