#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace platform {

enum class FontStyle : std::uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

template <>
struct EnumNames<FontStyle> {
    static constexpr std::array<std::pair<FontStyle, std::string_view>, 4> entries{{
        {FontStyle::Normal, "Normal"},
        {FontStyle::Bold, "Bold"},
        {FontStyle::Italic, "Italic"},
        {FontStyle::BoldAndItalic, "BoldAndItalic"},
    }};
};

}  // namespace platform
