#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace platform {

// The in-app review service's outcome of one step.
enum class ReviewErrorCode : std::uint8_t {
    NoError = 0,
    ErrorRequestingFlow = 1,
    ErrorLaunchingFlow = 2,
    PlayStoreNotFound = 3,
};

template <>
struct EnumNames<ReviewErrorCode> {
    static constexpr std::array<std::pair<ReviewErrorCode, std::string_view>, 4> entries{{
        {ReviewErrorCode::NoError, "NoError"},
        {ReviewErrorCode::ErrorRequestingFlow, "ErrorRequestingFlow"},
        {ReviewErrorCode::ErrorLaunchingFlow, "ErrorLaunchingFlow"},
        {ReviewErrorCode::PlayStoreNotFound, "PlayStoreNotFound"},
    }};
};

}  // namespace platform
