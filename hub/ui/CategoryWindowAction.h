/*
 * Defines what the categories window's buttons can ask for and pairs each action with its text.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// The actions of the categories window's buttons.
enum class CategoryWindowAction : std::uint8_t { Unknown = 0, ExitCategory = 4 };

}  // namespace hub

template <>
struct platform::EnumNames<hub::CategoryWindowAction> {
    // A new action needs its own pair here and a larger array count.
    static constexpr std::array<std::pair<hub::CategoryWindowAction, std::string_view>, 2> entries{{
        {hub::CategoryWindowAction::Unknown, "Unknown"},
        {hub::CategoryWindowAction::ExitCategory, "ExitCategory"},
    }};
};
