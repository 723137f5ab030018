#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace framework {

// How a window was opened: a Silently window leaves the window beneath it
// shown, an Overlay window hides it once a window above is closed.
enum class OpenMode : std::uint8_t { Overlay = 0, Silently = 1 };

}  // namespace framework

template <>
struct platform::EnumNames<framework::OpenMode> {
    static constexpr std::array<std::pair<framework::OpenMode, std::string_view>, 2> entries{{
        {framework::OpenMode::Overlay, "Overlay"},
        {framework::OpenMode::Silently, "Silently"},
    }};
};
