#include "platform/ui/Label.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/core/DotNetText.h"

namespace platform {

namespace {

constexpr std::array<std::string_view, 18> MarkupTags{
    "b",   "i",    "u",     "s",    "size", "color", "material", "quad",  "sup",
    "sub", "mark", "alpha", "font", "link", "align", "sprite",   "style", "br"};

// The length of the markup tag starting at `text[at]` ('<'), or 0 when it is plain text.
std::size_t TagLength(std::string_view text, std::size_t at) {
    const std::size_t close = text.find('>', at);
    if (close == std::string_view::npos) return 0;
    std::string_view inside = text.substr(at + 1, close - at - 1);
    if (!inside.empty() && inside.front() == '/') inside.remove_prefix(1);
    const std::size_t end = inside.find_first_of("= ");
    const std::string name = ToLowerAscii(inside.substr(0, end));
    const bool known = std::find(MarkupTags.begin(), MarkupTags.end(), name) != MarkupTags.end();
    return known ? close - at + 1 : 0;
}

std::size_t CodePoints(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

void Label::SetText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    SetLayoutDirty();
}

void Label::SetFontSize(int size) {
    if (fontSize_ == size) return;
    fontSize_ = size;
    SetLayoutDirty();
}

void Label::SetRichText(bool value) {
    if (richText_ == value) return;
    richText_ = value;
    SetLayoutDirty();
}

void Label::SetLineSpacing(float spacing) {
    if (lineSpacing_ == spacing) return;
    lineSpacing_ = spacing;
    SetLayoutDirty();
}

std::string Label::PlainText() const {
    if (!richText_) return text_;
    std::string plain;
    plain.reserve(text_.size());
    for (std::size_t i = 0; i < text_.size();) {
        if (text_[i] == '<')
            if (const std::size_t length = TagLength(text_, i); length > 0) {
                i += length;
                continue;
            }
        plain += text_[i++];
    }
    return plain;
}

float Label::PreferredWidth() const {
    const std::string plain = PlainText();
    std::size_t widest = 0;
    std::size_t start = 0;
    while (start <= plain.size()) {
        const std::size_t end = std::min(plain.find('\n', start), plain.size());
        widest = std::max(widest, CodePoints(std::string_view(plain).substr(start, end - start)));
        start = end + 1;
    }
    return static_cast<float>(widest) * static_cast<float>(fontSize_) * 0.5f;
}

float Label::PreferredHeight() const {
    if (text_.empty()) return 0;
    const auto lines = std::count(text_.begin(), text_.end(), '\n') + 1;
    return static_cast<float>(lines) * static_cast<float>(fontSize_) * lineSpacing_;
}

std::string Label::Describe() const { return "Label \"" + text_ + "\""; }

}  // namespace platform
