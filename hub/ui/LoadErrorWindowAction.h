/*
 * Defines the load-error window's button actions and their names as text.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// The actions of the load-error window's buttons.
enum class LoadErrorWindowAction : std::uint8_t { Unknown = 0, Retry = 1 };

}  // namespace hub

template <>
struct platform::EnumNames<hub::LoadErrorWindowAction> {
    // The array's size is written out, so a new action needs both an entry and a larger count.
    static constexpr std::array<std::pair<hub::LoadErrorWindowAction, std::string_view>, 2> entries{{
        {hub::LoadErrorWindowAction::Unknown, "Unknown"},
        {hub::LoadErrorWindowAction::Retry, "Retry"},
    }};
};
