#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "hub/ads/AdUnitIds.h"

namespace hub {

// The build's advertising values, read from "AdsSettings.json" in the resources
// folder: the ad units of both networks and the settings file of the simulated
// network that stands in for them on the desktop.
struct AdsSettings {
    static constexpr std::string_view FileName = "AdsSettings.json";

    AdUnitIds AdMob;
    AdUnitIds AppLovinMax;
    std::string SimulatedNetworkFile = "SimulatedAdNetwork.json";

    // FormatException for text that is not such a document.
    static AdsSettings FromJson(std::string_view json);
    // The resources folder's file; defaults (every ad kind off) when it is missing.
    static AdsSettings Load();
};

}  // namespace hub
