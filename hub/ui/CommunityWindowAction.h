/*
 * Defines the community window's button actions and the table that gives their names.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// The actions of the community window's buttons.
enum class CommunityWindowAction : std::uint8_t { Unknown = 0, Discord = 3 };

}  // namespace hub

template <>
struct platform::EnumNames<hub::CommunityWindowAction> {
    // Discord has the value 3 but index 1, so a value is no index here.
    static constexpr std::array<std::pair<hub::CommunityWindowAction, std::string_view>, 2> entries{{
        {hub::CommunityWindowAction::Unknown, "Unknown"},
        {hub::CommunityWindowAction::Discord, "Discord"},
    }};
};
