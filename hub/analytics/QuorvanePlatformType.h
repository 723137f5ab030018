#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// The platform a statistics record comes from; written as its number.
enum class QuorvanePlatformType : std::uint8_t {
    Unknown = 0,
    Android = 1,
    Ios = 2,
};

}  // namespace hub

template <>
struct platform::EnumNames<hub::QuorvanePlatformType> {
    using E = hub::QuorvanePlatformType;
    static constexpr std::array<std::pair<E, std::string_view>, 3> entries{{
        {E::Unknown, "Unknown"},
        {E::Android, "Android"},
        {E::Ios, "Ios"},
    }};
};
