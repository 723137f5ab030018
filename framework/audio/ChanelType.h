#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace framework {

// The channel a sound is routed to.
enum class ChanelType : std::uint8_t { Music = 0, Sound = 1, Background = 2 };

}  // namespace framework

template <>
struct platform::EnumNames<framework::ChanelType> {
    static constexpr std::array<std::pair<framework::ChanelType, std::string_view>, 3> entries{{
        {framework::ChanelType::Music, "Music"},
        {framework::ChanelType::Sound, "Sound"},
        {framework::ChanelType::Background, "Background"},
    }};
};
