#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace platform {

// Whether a text's lines break at its rectangle's width or run past it.
enum class HorizontalWrapMode : std::uint8_t { Wrap = 0, Overflow = 1 };
// Whether lines below its rectangle are cut off or shown.
enum class VerticalWrapMode : std::uint8_t { Truncate = 0, Overflow = 1 };

template <>
struct EnumNames<HorizontalWrapMode> {
    static constexpr std::array<std::pair<HorizontalWrapMode, std::string_view>, 2> entries{{
        {HorizontalWrapMode::Wrap, "Wrap"},
        {HorizontalWrapMode::Overflow, "Overflow"},
    }};
};

template <>
struct EnumNames<VerticalWrapMode> {
    static constexpr std::array<std::pair<VerticalWrapMode, std::string_view>, 2> entries{{
        {VerticalWrapMode::Truncate, "Truncate"},
        {VerticalWrapMode::Overflow, "Overflow"},
    }};
};

}  // namespace platform
