/*
 * Defines the debug window's button actions and the table that gives their names.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// The actions of the debug window's buttons.
enum class DebugWindowAction : std::uint8_t { Unknown = 0, CloseSelfWindow = 1 };

}  // namespace hub

template <>
struct platform::EnumNames<hub::DebugWindowAction> {
    // The array's size is written out, so a new action needs a larger size as well as a row.
    static constexpr std::array<std::pair<hub::DebugWindowAction, std::string_view>, 2> entries{{
        {hub::DebugWindowAction::Unknown, "Unknown"},
        {hub::DebugWindowAction::CloseSelfWindow, "CloseSelfWindow"},
    }};
};
