#include "hub/catalog/GameVersion.h"

#include <limits>

namespace hub {

namespace {

std::optional<std::int32_t> ParseComponent(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<GameVersion> GameVersion::TryParse(std::string_view text) {
    GameVersion version;
    while (true) {
        const std::size_t dot = text.find('.');
        if (version.count_ == version.components_.size()) return std::nullopt;
        const auto component = ParseComponent(text.substr(0, dot));
        if (!component) return std::nullopt;
        version.components_[version.count_++] = *component;
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    if (version.count_ < 2) return std::nullopt;
    return version;
}

std::string GameVersion::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < count_; ++i) {
        if (i > 0) text += '.';
        text += std::to_string(components_[i]);
    }
    return text;
}

}  // namespace hub
