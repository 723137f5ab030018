/*
 * Defines the button actions and their compile-time name table. The table's length is written out,
 * so a new action needs both an entry and a higher count.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// The actions of the home window's buttons.
enum class GameSelectionWindowAction : std::uint8_t { Unknown = 0 };

}  // namespace hub

template <>
struct platform::EnumNames<hub::GameSelectionWindowAction> {
    static constexpr std::array<std::pair<hub::GameSelectionWindowAction, std::string_view>, 1> entries{{
        {hub::GameSelectionWindowAction::Unknown, "Unknown"},
    }};
};
