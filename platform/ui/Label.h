#pragma once

#include <string>

#include "platform/ui/FontStyle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/WrapMode.h"

namespace platform {

// A text. Rich-text tags stay in the text as written; PlainText() drops them.
// Nothing is rendered, so the preferred size is an estimate: half the font
// size per character of the longest line, and the font size (times the line
// spacing) per line.
class Label : public Graphic, public ILayoutElement {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    bool RichText() const { return richText_; }
    void SetRichText(bool value);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    platform::FontStyle FontStyle() const { return fontStyle_; }
    void SetFontStyle(platform::FontStyle style) { fontStyle_ = style; }
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }

    // The text without markup tags (when rich text is on).
    std::string PlainText() const;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

    std::string Describe() const override;

private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    float lineSpacing_ = 1.0f;
    platform::FontStyle fontStyle_ = platform::FontStyle::Normal;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
};

}  // namespace platform
