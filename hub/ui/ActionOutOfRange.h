#pragma once

#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/core/EnumNames.h"
#include "platform/core/Exception.h"

namespace hub {

// The error for an enumeration value a handler does not take, naming the
// parameter and carrying the value.
template <platform::NamedEnum E>
platform::ArgumentOutOfRangeException ActionOutOfRange(std::string paramName, E value) {
    auto message = fmt::format(
        "Specified argument was out of the range of valid values. (Parameter '{0}')\nActual value was {1}.",
        paramName, platform::ToString(value));
    return platform::ArgumentOutOfRangeException(std::move(paramName), std::move(message));
}

}  // namespace hub
