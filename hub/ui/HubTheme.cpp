/*
 * Turns the theme's JSON text into a HubTheme and keeps one shared copy. Current() loads the
 * resource on first use and hands it to Parse(), which reads each colour through ParseColor().
 * Both JSON errors and bad colours leave Parse() as FormatException, so callers handle one type
 * for malformed content.
 */
#include "hub/ui/HubTheme.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <optional>

#include "platform/core/Exception.h"
#include "platform/scene/Resources.h"

namespace hub {

namespace {

platform::Color ParseColor(const std::string& text) {
    const bool sized = text.size() == 7 || text.size() == 9;
    if (!sized || text[0] != '#') throw platform::FormatException("Theme colour is not #RRGGBB[AA]: " + text);
    float channels[4] = {1, 1, 1, 1};
    // Seven characters give three passes and leave alpha at 1; nine give a fourth pass that sets
    // it. "#FF8000" becomes 1, 128 / 255 = about 0.5, 0 and alpha 1.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned value = 0;
        const char* first = text.data() + 1 + i * 2;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // The end check rejects a pair such as "1G", where from_chars succeeds after one digit.
        if (error != std::errc{} || end != first + 2)
            throw platform::FormatException("Theme colour is not #RRGGBB[AA]: " + text);
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

HubTheme HubTheme::Parse(std::string_view json) {
    try {
        const auto document = nlohmann::json::parse(json);
        const auto& palette = document.at("palette");
        const auto& sizes = document.at("fontSizes");
        const auto color = [&](const char* name) { return ParseColor(palette.at(name).get<std::string>()); };
        HubTheme theme;
        // Filled by position, so this order must match the fields of Palette; all are colours, and
        // a swap would still compile.
        theme.palette = {color("background"), color("surface"),   color("primary"), color("primaryText"),
                         color("text"),       color("textMuted"), color("track"),   color("error"),
                         color("warning"),    color("scrim")};
        theme.radius = document.at("radius").get<float>();
        theme.fontSizes = {sizes.at("title").get<int>(), sizes.at("heading").get<int>(),
                           sizes.at("body").get<int>(), sizes.at("button").get<int>(),
                           sizes.at("caption").get<int>()};
        theme.spacing = document.at("spacing").get<float>();
        return theme;
    } catch (const nlohmann::json::exception& error) {
        throw platform::FormatException(std::string("Theme is malformed: ") + error.what());
    }
}

const HubTheme& HubTheme::Current() {
    // If loading throws, the static stays uninitialised and the next call tries again.
    static const HubTheme theme = [] {
        const auto text = platform::Resources::LoadText(ResourcePath);
        if (!text)
            throw platform::InvalidOperationException("Theme resource not found: " + std::string(ResourcePath));
        return Parse(*text);
    }();
    return theme;
}

}  // namespace hub
