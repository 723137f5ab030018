#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace framework {

enum class SingletonInitializationStatus : std::int32_t {
    None = 0,
    Initializing = 1,
    Initialized = 2
};

}  // namespace framework

template <>
struct platform::EnumNames<framework::SingletonInitializationStatus> {
    static constexpr std::array<
        std::pair<framework::SingletonInitializationStatus, std::string_view>, 3>
        entries{{
            {framework::SingletonInitializationStatus::None, "None"},
            {framework::SingletonInitializationStatus::Initializing, "Initializing"},
            {framework::SingletonInitializationStatus::Initialized, "Initialized"},
        }};
};
