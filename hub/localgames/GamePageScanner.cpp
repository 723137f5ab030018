#include "hub/localgames/GamePageScanner.h"

#include <optional>

#include "hub/localgames/CachedGameExceptions.h"

namespace hub {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A cursor over the page that reads one fixed form; every step fails without
// moving past the end.
class Cursor {
public:
    Cursor(std::string_view text, std::size_t at) : text_(text), at_(at) {}

    std::size_t SkipSpaces() {
        const auto start = at_;
        while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
        return at_ - start;
    }
    bool Word(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }
    bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }
    // `"` then everything up to the next `"`.
    std::optional<std::string_view> Quoted() {
        if (!Peek('"')) return std::nullopt;
        const auto close = text_.find('"', at_ + 1);
        if (close == std::string_view::npos) return std::nullopt;
        const auto value = text_.substr(at_ + 1, close - at_ - 1);
        at_ = close + 1;
        return value;
    }

private:
    std::string_view text_;
    std::size_t at_;
};

// `buildUrl <ws>* + <ws>* "..."` at the cursor.
std::optional<std::string_view> BuildUrlPlusQuoted(Cursor& cursor) {
    if (!cursor.Word("buildUrl")) return std::nullopt;
    cursor.SkipSpaces();
    if (!cursor.Word("+")) return std::nullopt;
    cursor.SkipSpaces();
    return cursor.Quoted();
}

std::optional<std::string> LoaderAt(std::string_view page, std::size_t at) {
    Cursor cursor(page, at);
    if (!cursor.Word("const") || cursor.SkipSpaces() == 0 || !cursor.Word("loaderUrl"))
        return std::nullopt;
    cursor.SkipSpaces();
    if (!cursor.Word("=")) return std::nullopt;
    cursor.SkipSpaces();
    const auto value = BuildUrlPlusQuoted(cursor);
    if (!value || value->empty()) return std::nullopt;
    return std::string(*value);
}

struct ConfigMatch {
    std::string_view plain;
    std::string_view afterBuildUrl;
};

std::optional<ConfigMatch> ConfigAt(std::string_view page, std::size_t at, std::string_view key) {
    Cursor cursor(page, at);
    if (!cursor.Word(key) || !cursor.Word(":")) return std::nullopt;
    cursor.SkipSpaces();
    if (cursor.Peek('"')) {
        const auto plain = cursor.Quoted();
        if (!plain) return std::nullopt;
        return ConfigMatch{*plain, {}};
    }
    const auto afterBuildUrl = BuildUrlPlusQuoted(cursor);
    if (!afterBuildUrl) return std::nullopt;
    return ConfigMatch{{}, *afterBuildUrl};
}

}  // namespace

std::string GamePageScanner::FindLoaderUrl(std::string_view page) {
    for (auto at = page.find("const"); at != std::string_view::npos; at = page.find("const", at + 1))
        if (auto loader = LoaderAt(page, at)) return *loader;
    throw HtmlParseException("Load url not found!");
}

std::string GamePageScanner::FindConfigValue(std::string_view page, std::string_view key) {
    for (auto at = page.find(key); at != std::string_view::npos; at = page.find(key, at + 1)) {
        const auto match = ConfigAt(page, at, key);
        if (!match) continue;
        if (!match->plain.empty()) return std::string(match->plain);
        if (!match->afterBuildUrl.empty()) return std::string(match->afterBuildUrl);
        throw HtmlParseException("Key " + std::string(key) + " not is empty!");
    }
    throw HtmlParseException("Key " + std::string(key) + " not found!");
}

}  // namespace hub
