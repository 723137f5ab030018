#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// Where on the screen the banner is shown.
enum class BannerPosition : std::uint8_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

}  // namespace hub

template <>
struct platform::EnumNames<hub::BannerPosition> {
    using E = hub::BannerPosition;
    static constexpr std::array<std::pair<E, std::string_view>, 9> entries{{
        {E::TopLeft, "TopLeft"},
        {E::TopCenter, "TopCenter"},
        {E::TopRight, "TopRight"},
        {E::Centered, "Centered"},
        {E::CenterLeft, "CenterLeft"},
        {E::CenterRight, "CenterRight"},
        {E::BottomLeft, "BottomLeft"},
        {E::BottomCenter, "BottomCenter"},
        {E::BottomRight, "BottomRight"},
    }};
};
