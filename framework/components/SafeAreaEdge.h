#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace framework {

// Edges of a rectangle that follow the screen's safe area (flags).
enum class SafeAreaEdge : std::int32_t {
    None = 0,
    Left = 1,
    Right = 2,
    Top = 4,
    Bottom = 8,
    All = 15,
};

constexpr SafeAreaEdge operator|(SafeAreaEdge a, SafeAreaEdge b) {
    return static_cast<SafeAreaEdge>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr SafeAreaEdge operator&(SafeAreaEdge a, SafeAreaEdge b) {
    return static_cast<SafeAreaEdge>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

constexpr bool HasFlag(SafeAreaEdge value, SafeAreaEdge flag) { return (value & flag) == flag; }

}  // namespace framework

template <>
struct platform::EnumNames<framework::SafeAreaEdge> {
    static constexpr std::array<std::pair<framework::SafeAreaEdge, std::string_view>, 6> entries{{
        {framework::SafeAreaEdge::None, "None"},
        {framework::SafeAreaEdge::Left, "Left"},
        {framework::SafeAreaEdge::Right, "Right"},
        {framework::SafeAreaEdge::Top, "Top"},
        {framework::SafeAreaEdge::Bottom, "Bottom"},
        {framework::SafeAreaEdge::All, "All"},
    }};
};
