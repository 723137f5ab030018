#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace platform {

// The keyboard keys the hub reads. Escape stands for the phone's back key.
enum class KeyCode : std::uint8_t {
    None = 0,
    Escape,
    I,
};

template <>
struct EnumNames<KeyCode> {
    static constexpr std::array<std::pair<KeyCode, std::string_view>, 3> entries{{
        {KeyCode::None, "None"},
        {KeyCode::Escape, "Escape"},
        {KeyCode::I, "I"},
    }};
};

}  // namespace platform
