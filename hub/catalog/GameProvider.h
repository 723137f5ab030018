#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// Where a game comes from: Native games are the hub's own zip builds; every other
// value is an outside web-game platform whose page the web view opens.
enum class GameProvider : std::uint8_t {
    Unknown = 0,
    Native = 1,
    Playgama = 2,
    Playhop = 3,
};

}  // namespace hub

template <>
struct platform::EnumNames<hub::GameProvider> {
    static constexpr std::array<std::pair<hub::GameProvider, std::string_view>, 4> entries{{
        {hub::GameProvider::Unknown, "Unknown"},
        {hub::GameProvider::Native, "Native"},
        {hub::GameProvider::Playgama, "Playgama"},
        {hub::GameProvider::Playhop, "Playhop"},
    }};
};
