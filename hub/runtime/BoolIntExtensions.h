#pragma once

#include <cstdint>

namespace hub {

struct BoolIntExtensions {
    static constexpr bool ToBool(std::int32_t value) { return value != 0; }
    static constexpr std::int32_t ToInt(bool value) { return value ? 1 : 0; }
};

}  // namespace hub
