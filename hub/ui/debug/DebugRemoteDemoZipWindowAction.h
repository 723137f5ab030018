#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// The actions of the demo archive panel's button.
enum class DebugRemoteDemoZipWindowAction : std::uint8_t { Unknown = 0, Load = 1 };

}  // namespace hub

template <>
struct platform::EnumNames<hub::DebugRemoteDemoZipWindowAction> {
    static constexpr std::array<std::pair<hub::DebugRemoteDemoZipWindowAction, std::string_view>, 2> entries{{
        {hub::DebugRemoteDemoZipWindowAction::Unknown, "Unknown"},
        {hub::DebugRemoteDemoZipWindowAction::Load, "Load"},
    }};
};
