#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace platform {

// The engine's screen orientations; the portrait family is {1, 2}, the landscape one {3, 4}.
enum class ScreenOrientation : std::uint8_t {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

template <>
struct EnumNames<ScreenOrientation> {
    static constexpr std::array<std::pair<ScreenOrientation, std::string_view>, 6> entries{{
        {ScreenOrientation::Unknown, "Unknown"},
        {ScreenOrientation::Portrait, "Portrait"},
        {ScreenOrientation::PortraitUpsideDown, "PortraitUpsideDown"},
        {ScreenOrientation::LandscapeLeft, "LandscapeLeft"},
        {ScreenOrientation::LandscapeRight, "LandscapeRight"},
        {ScreenOrientation::AutoRotation, "AutoRotation"},
    }};
};

}  // namespace platform
