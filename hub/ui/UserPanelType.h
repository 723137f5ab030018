/*
 * Defines the tab values and the table that gives platform::EnumNames their texts.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// The tabs of the bar under the four main windows.
enum class UserPanelType : std::uint8_t { Unknown = 0, Home = 1, Settings = 2, Categories = 3, Community = 4 };

}  // namespace hub

template <>
struct platform::EnumNames<hub::UserPanelType> {
    // A new tab needs an entry here with the array size raised, and a case in
    // UserPanelUI::SwitchTab, which throws for values it does not list.
    static constexpr std::array<std::pair<hub::UserPanelType, std::string_view>, 5> entries{{
        {hub::UserPanelType::Unknown, "Unknown"},
        {hub::UserPanelType::Home, "Home"},
        {hub::UserPanelType::Settings, "Settings"},
        {hub::UserPanelType::Categories, "Categories"},
        {hub::UserPanelType::Community, "Community"},
    }};
};
