#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

enum class Genres : std::uint8_t {
    Unknown = 0,
    Puzzle = 1,
    Match3 = 2,
    Merge = 3,
    Brain = 4,
};

}  // namespace hub

template <>
struct platform::EnumNames<hub::Genres> {
    static constexpr std::array<std::pair<hub::Genres, std::string_view>, 5> entries{{
        {hub::Genres::Unknown, "Unknown"},
        {hub::Genres::Puzzle, "Puzzle"},
        {hub::Genres::Match3, "Match3"},
        {hub::Genres::Merge, "Merge"},
        {hub::Genres::Brain, "Brain"},
    }};
};
