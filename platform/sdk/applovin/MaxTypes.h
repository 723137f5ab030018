#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"

namespace platform::applovin {

// The mediation SDK's own records, as its callbacks hand them over.

struct MaxAdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0.0;
};

enum class MaxErrorCode : int {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    AdDisplayFailed = -4205,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
};

struct MaxErrorInfo {
    MaxErrorCode Code = MaxErrorCode::Unspecified;
    std::string Message;
    std::string AdLoadFailureInfo;
};

struct MaxReward {
    std::string Label;
    int Amount = 0;
};

// The SDK's banner places, in the order of the hub's banner positions.
enum class MaxBannerPosition : int {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

struct MaxColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
    bool operator==(const MaxColor&) const = default;
};

}  // namespace platform::applovin

template <>
struct platform::EnumNames<platform::applovin::MaxErrorCode> {
    using E = platform::applovin::MaxErrorCode;
    static constexpr std::array<std::pair<E, std::string_view>, 9> entries{{
        {E::Unspecified, "Unspecified"},
        {E::NoFill, "NoFill"},
        {E::AdLoadFailed, "AdLoadFailed"},
        {E::AdDisplayFailed, "AdDisplayFailed"},
        {E::NetworkError, "NetworkError"},
        {E::NetworkTimeout, "NetworkTimeout"},
        {E::NoNetwork, "NoNetwork"},
        {E::FullscreenAdAlreadyShowing, "FullscreenAdAlreadyShowing"},
        {E::FullscreenAdNotReady, "FullscreenAdNotReady"},
    }};
};
