/*
 * Defines the choices offered by the rate-us window and specializes the platform's EnumNames to
 * give them a value-to-name table.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// The actions of the rate-us window's buttons.
enum class RateUsWindowAction : std::uint8_t { Unknown = 0, Later = 1, Rate = 2 };

}  // namespace hub

template <>
struct platform::EnumNames<hub::RateUsWindowAction> {
    // The array size must match the entries: a spare slot would be zero-filled, giving Unknown a
    // second, empty name.
    static constexpr std::array<std::pair<hub::RateUsWindowAction, std::string_view>, 3> entries{{
        {hub::RateUsWindowAction::Unknown, "Unknown"},
        {hub::RateUsWindowAction::Later, "Later"},
        {hub::RateUsWindowAction::Rate, "Rate"},
    }};
};
