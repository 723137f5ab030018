#include "hub/ads/AdsSettings.h"

#include <nlohmann/json.hpp>

#include "framework/log/Log.h"
#include "platform/core/Exception.h"
#include "platform/scene/Resources.h"

namespace hub {

namespace {

AdUnitIds ReadUnits(const nlohmann::json& document, const char* network) {
    AdUnitIds units;
    const auto found = document.find(network);
    if (found == document.end()) return units;
    units.InterstitialAdUnitId = found->value("InterstitialAdUnitId", std::string());
    units.BannerAdUnitId = found->value("BannerAdUnitId", std::string());
    units.RewardedAdUnitId = found->value("RewardedAdUnitId", std::string());
    return units;
}

}  // namespace

AdsSettings AdsSettings::FromJson(std::string_view json) {
    try {
        const auto document = nlohmann::json::parse(json);
        if (!document.is_object()) throw platform::FormatException("AdsSettings must be a JSON object");
        AdsSettings settings;
        settings.AdMob = ReadUnits(document, "AdMob");
        settings.AppLovinMax = ReadUnits(document, "AppLovinMax");
        settings.SimulatedNetworkFile = document.value("SimulatedNetworkFile", settings.SimulatedNetworkFile);
        return settings;
    } catch (const nlohmann::json::exception& error) {
        throw platform::FormatException(std::string("AdsSettings: ") + error.what());
    }
}

AdsSettings AdsSettings::Load() {
    const auto text = platform::Resources::LoadText(FileName);
    if (!text) {
        framework::Log::Warning("[Ads] No AdsSettings.json in the resources: every ad kind is off");
        return {};
    }
    return FromJson(*text);
}

}  // namespace hub
