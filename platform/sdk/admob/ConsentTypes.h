/*
 * Defines the consent status and form error as plain values, with a table of status names for text
 * conversion.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace platform::admob {

enum class ConsentStatus : std::uint8_t {
    Unknown = 0,
    NotRequired = 1,
    Required = 2,
    Obtained = 3,
};

struct FormError {
    int ErrorCode = 0;
    std::string Message;
};

}  // namespace platform::admob

template <>
struct platform::EnumNames<platform::admob::ConsentStatus> {
    using E = platform::admob::ConsentStatus;
    // The count is part of the array's type, so a new status needs both a pair here and a larger
    // count.
    static constexpr std::array<std::pair<E, std::string_view>, 4> entries{{
        {E::Unknown, "Unknown"},
        {E::NotRequired, "NotRequired"},
        {E::Required, "Required"},
        {E::Obtained, "Obtained"},
    }};
};
