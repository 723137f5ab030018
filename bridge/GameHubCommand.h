#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace Quorvane {

// A bridge command; travels between hub and game as its member name.
enum class GameHubCommand : std::uint8_t {
    Unknown = 0,
    SystemInitialize = 1,
    CloseGame = 2,
    SaveValue = 3,
    LoadSavableValue = 4,
    ShowInterstitialAd = 5,
    ShowRewardedAd = 6,
    ShowBannerAd = 7,
    Analytics = 8,
    ThrowExceptionDetected = 9,
    PurchaseExternalProduct = 10,
    Ping = 11,
};

}  // namespace Quorvane

template <>
struct platform::EnumNames<Quorvane::GameHubCommand> {
    using E = Quorvane::GameHubCommand;
    static constexpr std::array<std::pair<E, std::string_view>, 12> entries{{
        {E::Unknown, "Unknown"},
        {E::SystemInitialize, "SystemInitialize"},
        {E::CloseGame, "CloseGame"},
        {E::SaveValue, "SaveValue"},
        {E::LoadSavableValue, "LoadSavableValue"},
        {E::ShowInterstitialAd, "ShowInterstitialAd"},
        {E::ShowRewardedAd, "ShowRewardedAd"},
        {E::ShowBannerAd, "ShowBannerAd"},
        {E::Analytics, "Analytics"},
        {E::ThrowExceptionDetected, "ThrowExceptionDetected"},
        {E::PurchaseExternalProduct, "PurchaseExternalProduct"},
        {E::Ping, "Ping"},
    }};
};
