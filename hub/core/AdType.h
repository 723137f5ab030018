#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// The kind of an ad; numbered as the analytics service's ad types.
enum class AdType : std::uint8_t {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6,
    AppOpen = 7,
};

}  // namespace hub

template <>
struct platform::EnumNames<hub::AdType> {
    using E = hub::AdType;
    static constexpr std::array<std::pair<E, std::string_view>, 8> entries{{
        {E::Undefined, "Undefined"},
        {E::Video, "Video"},
        {E::RewardedVideo, "RewardedVideo"},
        {E::Playable, "Playable"},
        {E::Interstitial, "Interstitial"},
        {E::OfferWall, "OfferWall"},
        {E::Banner, "Banner"},
        {E::AppOpen, "AppOpen"},
    }};
};
