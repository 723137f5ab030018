#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace Quorvane {

// Outcome of an ad or a purchase: its member name in hub texts, its number inside JSON.
enum class ResultContext : std::uint8_t {
    Unknown = 0,
    Started = 1,
    Success = 2,
    Failed = 3,
};

}  // namespace Quorvane

template <>
struct platform::EnumNames<Quorvane::ResultContext> {
    using E = Quorvane::ResultContext;
    static constexpr std::array<std::pair<E, std::string_view>, 4> entries{{
        {E::Unknown, "Unknown"},
        {E::Started, "Started"},
        {E::Success, "Success"},
        {E::Failed, "Failed"},
    }};
};
