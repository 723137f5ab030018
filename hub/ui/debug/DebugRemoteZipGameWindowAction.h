#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// The actions of the game archive panel's button.
enum class DebugRemoteZipGameWindowAction : std::uint8_t { Unknown = 0, Load = 1 };

}  // namespace hub

template <>
struct platform::EnumNames<hub::DebugRemoteZipGameWindowAction> {
    static constexpr std::array<std::pair<hub::DebugRemoteZipGameWindowAction, std::string_view>, 2> entries{{
        {hub::DebugRemoteZipGameWindowAction::Unknown, "Unknown"},
        {hub::DebugRemoteZipGameWindowAction::Load, "Load"},
    }};
};
