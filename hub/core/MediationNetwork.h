/*
 * Numbers the mediation networks and pairs each value with its text through a platform::EnumNames
 * specialization.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace hub {

// The ad network behind the director, numbered as the attribution service's
// mediation-network codes of its ad revenue report (there is no 0).
enum class MediationNetwork : std::uint8_t {
    // Each number is written out, so inserting or reordering a name cannot shift the others.
    GoogleAdMob = 1,
    IronSource = 2,
    ApplovinMax = 3,
    Fyber = 4,
    Appodeal = 5,
    Admost = 6,
    Topon = 7,
    Tradplus = 8,
    Yandex = 9,
    ChartBoost = 10,
    EngineAds = 11,
    ToponPte = 12,
    Custom = 13,
    DirectMonetization = 14,
};

}  // namespace hub

template <>
struct platform::EnumNames<hub::MediationNetwork> {
    using E = hub::MediationNetwork;
    // The size is fixed at 14, so a new network needs both a new entry and a larger count. Raising
    // the count alone still compiles and leaves a last pair with value 0, which is no network, and
    // an empty name.
    static constexpr std::array<std::pair<E, std::string_view>, 14> entries{{
        {E::GoogleAdMob, "GoogleAdMob"},
        {E::IronSource, "IronSource"},
        {E::ApplovinMax, "ApplovinMax"},
        {E::Fyber, "Fyber"},
        {E::Appodeal, "Appodeal"},
        {E::Admost, "Admost"},
        {E::Topon, "Topon"},
        {E::Tradplus, "Tradplus"},
        {E::Yandex, "Yandex"},
        {E::ChartBoost, "ChartBoost"},
        {E::EngineAds, "EngineAds"},
        {E::ToponPte, "ToponPte"},
        {E::Custom, "Custom"},
        {E::DirectMonetization, "DirectMonetization"},
    }};
};
