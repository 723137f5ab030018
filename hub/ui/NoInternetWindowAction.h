#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// The actions of the no-network window's buttons.
enum class NoInternetWindowAction : std::uint8_t { Unknown = 0, Refresh = 1 };

}  // namespace hub

template <>
struct platform::EnumNames<hub::NoInternetWindowAction> {
    static constexpr std::array<std::pair<hub::NoInternetWindowAction, std::string_view>, 2> entries{{
        {hub::NoInternetWindowAction::Unknown, "Unknown"},
        {hub::NoInternetWindowAction::Refresh, "Refresh"},
    }};
};
