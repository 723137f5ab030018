#pragma once

#include <string>

namespace hub {

// The ad units of one network that a build uses. An empty id switches that kind
// of ad off.
struct AdUnitIds {
    std::string InterstitialAdUnitId;
    std::string BannerAdUnitId;
    std::string RewardedAdUnitId;
};

}  // namespace hub
