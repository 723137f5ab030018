#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// The actions of the game address panel's button.
enum class DebugRemoteGameWindowAction : std::uint8_t { Unknown = 0, Load = 1 };

}  // namespace hub

template <>
struct platform::EnumNames<hub::DebugRemoteGameWindowAction> {
    static constexpr std::array<std::pair<hub::DebugRemoteGameWindowAction, std::string_view>, 2> entries{{
        {hub::DebugRemoteGameWindowAction::Unknown, "Unknown"},
        {hub::DebugRemoteGameWindowAction::Load, "Load"},
    }};
};
