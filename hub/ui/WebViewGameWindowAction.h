#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// The actions of the web game frame window's buttons.
enum class WebViewGameWindowAction : std::uint8_t { Unknown = 0, Close = 1 };

}  // namespace hub

template <>
struct platform::EnumNames<hub::WebViewGameWindowAction> {
    static constexpr std::array<std::pair<hub::WebViewGameWindowAction, std::string_view>, 2> entries{{
        {hub::WebViewGameWindowAction::Unknown, "Unknown"},
        {hub::WebViewGameWindowAction::Close, "Close"},
    }};
};
