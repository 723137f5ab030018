#pragma once

#include <optional>
#include <string>

namespace hub {

// What the ad network reports about one shown ad. Copied, never shared; the
// empty record leaves every text unset and the revenue at 0.
struct AdInfo {
    std::optional<std::string> AdPlatform;
    std::optional<std::string> NetworkName;
    std::optional<std::string> AdUnitIdentifier;
    std::optional<std::string> Placement;
    std::optional<std::string> Currency;
    double Revenue = 0.0;
    std::optional<std::string> AdFormat;

    bool operator==(const AdInfo&) const = default;
};

// The record's default text form, as the runtime the system was written for
// prints a record: "AdInfo { AdPlatform = AdMob, ..., Revenue = 0.5, AdFormat = Banner }",
// an unset text standing as nothing.
std::string ToString(const AdInfo& info);

}  // namespace hub
