#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// What happened to an ad; numbered as the analytics service's ad actions.
enum class AnalyticsAction : std::uint8_t {
    Undefined = 0,
    Clicked = 1,
    Show = 2,
    FailedShow = 3,
    RewardReceived = 4,
    Request = 5,
    Loaded = 6,
};

}  // namespace hub

template <>
struct platform::EnumNames<hub::AnalyticsAction> {
    using E = hub::AnalyticsAction;
    static constexpr std::array<std::pair<E, std::string_view>, 7> entries{{
        {E::Undefined, "Undefined"},
        {E::Clicked, "Clicked"},
        {E::Show, "Show"},
        {E::FailedShow, "FailedShow"},
        {E::RewardReceived, "RewardReceived"},
        {E::Request, "Request"},
        {E::Loaded, "Loaded"},
    }};
};
