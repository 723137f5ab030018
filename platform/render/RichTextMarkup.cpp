/*
 * Translates rich text tags into Pango markup in one pass from left to right. A stack of open tags
 * lets badly nested input come out strictly nested, with whatever is still open closed at the end.
 * Known tags are replaced or removed, and all other characters are escaped, so unknown tags stay
 * visible as text.
 */
#include "platform/render/RichTextMarkup.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/core/DotNetText.h"

namespace platform {

namespace {

// These tags vanish while the text between them stays; "br" also leaves a line break.
constexpr std::array<std::string_view, 14> DroppedTags{"material", "quad", "sup",  "sub",   "mark",  "alpha", "font",
                                                      "link",     "align", "sprite", "style", "br", "voffset", "nobr"};

// Works byte by byte, which is fine for UTF-8, since bytes of longer characters never equal these
// five. An "&amp;" in the input is escaped again and so shows literally.
void AppendEscaped(std::string& out, char c) {
    switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
    }
}

std::string Unquoted(std::string_view value) {
    // Only a matching pair is removed; the size test stops a lone quote from counting as both
    // ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

// Lets through only "#" with 3, 6 or 8 hex digits, or a word of letters, so the value can go into
// a quoted attribute without escaping.
bool IsColour(const std::string& value) {
    if (value.empty()) return false;
    if (value.front() == '#') {
        if (value.size() != 4 && value.size() != 7 && value.size() != 9) return false;
        // The cast matters: isxdigit is undefined for negative values, which a plain char can
        // hold.
        for (std::size_t i = 1; i < value.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(value[i]))) return false;
        return true;
    }
    for (char c : value)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return true;
}

// The opening markup for a tag, or nothing when the tag is dropped or its value is unusable.
std::string Opening(const std::string& name, const std::string& value) {
    if (name == "b" || name == "i" || name == "u" || name == "s") return "<" + name + ">";
    if (name == "color" && IsColour(value)) {
        std::string colour = value;
        std::string alpha;
        if (colour.size() == 9) {
            // Pango takes alpha apart from the colour: "#FF000080" ends in 0x80, or 128, and 128 *
            // 100 / 255 gives 50%, leaving "#FF0000".
            alpha = " alpha=\"" + std::to_string(std::strtol(colour.substr(7).c_str(), nullptr, 16) * 100 / 255) + "%\"";
            colour.resize(7);
        }
        return "<span foreground=\"" + colour + "\"" + alpha + ">";
    }
    if (name == "size") {
        char* end = nullptr;
        const double pixels = std::strtod(value.c_str(), &end);
        // Rejects text without a leading number, and the negated comparison also catches NaN.
        if (end == value.c_str() || !(pixels > 0) || pixels > 1000) return {};
        // Pango sizes are 1024ths of a point; a point is 4/3 pixels at 96 dpi.
        return "<span size=\"" + std::to_string(std::lround(pixels * 0.75 * 1024)) + "\">";
    }
    return {};
}

// Meant only for tags whose opening markup was not empty; colour and size both opened a span.
std::string Closing(const std::string& name) {
    return (name == "b" || name == "i" || name == "u" || name == "s") ? "</" + name + ">" : "</span>";
}

bool Known(const std::string& name) {
    if (name == "b" || name == "i" || name == "u" || name == "s" || name == "color" || name == "size") return true;
    for (auto dropped : DroppedTags)
        if (name == dropped) return true;
    return false;
}

}  // namespace

std::string RichTextToMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    // Open tags: their name, and the markup they opened with (none for dropped ones).
    std::vector<std::pair<std::string, std::string>> open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view inside = text.substr(i + 1, close - i - 1);
                const bool closing = !inside.empty() && inside.front() == '/';
                if (closing) inside.remove_prefix(1);
                const std::size_t split = inside.find_first_of("= ");
                // The name ends at the first "=" or space, or runs to the end, and is matched
                // without regard to case.
                const std::string name = ToLowerAscii(inside.substr(0, split));
                if (Known(name)) {
                    if (closing) {
                        // Searches from the innermost tag outwards. A closing tag that matches
                        // nothing is dropped.
                        for (std::size_t k = open.size(); k-- > 0;)
                            if (open[k].first == name) {
                                // Pango nests strictly: close down to it, then reopen the inner ones.
                                for (std::size_t j = open.size(); j-- > k;)
                                    if (!open[j].second.empty()) out += Closing(open[j].first);
                                // Reopens in the original order: "<b><i>x</b>y</i>" becomes
                                // "<b><i>x</i></b><i>y</i>".
                                for (std::size_t j = k + 1; j < open.size(); ++j) out += open[j].second;
                                open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
                                break;
                            }
                    } else {
                        const std::string value =
                            split == std::string_view::npos || inside[split] != '=' ? std::string()
                                                                                     : Unquoted(inside.substr(split + 1));
                        const std::string opening = Opening(name, value);
                        out += opening;
                        // Tags without markup are stacked too, so their closing tag pairs with
                        // them and does not end an outer tag of the same name.
                        if (name != "br") open.emplace_back(name, opening);
                        if (name == "br") out += '\n';
                    }
                    i = close;
                    continue;
                }
            }
        }
        // For an unknown tag only the "<" is consumed here, so a known tag starting before the
        // next ">" is still found, as in "<x<b>".
        AppendEscaped(out, text[i]);
    }
    for (std::size_t j = open.size(); j-- > 0;)
        if (!open[j].second.empty()) out += Closing(open[j].first);
    return out;
}

}  // namespace platform
