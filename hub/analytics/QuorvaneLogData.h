#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "hub/analytics/QuorvanePlatformType.h"
#include "platform/core/RecordFields.h"

namespace hub {

// One record of the hub's own statistics. The pending file keys it by field
// name; the statistics server by the wire keys of ToServerJson.
struct QuorvaneLogData {
    std::int64_t showTime = 0;
    std::string eventId;
    std::string eventType;
    QuorvanePlatformType quorvanePlatform = QuorvanePlatformType::Unknown;
    std::string app;
    std::string platform;
    std::string deviceId;
    std::string bundle;
    std::optional<std::string> userId;
    std::string sessionId;
    std::string adType;
    std::int32_t amount = -1;
    std::int32_t intValue = -1;
    std::optional<std::string> netType;
    std::string hubVersion;
    std::string gameVersion;
    std::string parameters;
    std::string systemParameters;

    static constexpr auto Fields() {
        using R = QuorvaneLogData;
        return std::tuple{
            platform::Field("showTime", &R::showTime),
            platform::Field("eventId", &R::eventId),
            platform::Field("eventType", &R::eventType),
            platform::Field("quorvanePlatform", &R::quorvanePlatform),
            platform::Field("app", &R::app),
            platform::Field("platform", &R::platform),
            platform::Field("deviceId", &R::deviceId),
            platform::Field("bundle", &R::bundle),
            platform::Field("userId", &R::userId),
            platform::Field("sessionId", &R::sessionId),
            platform::Field("adType", &R::adType),
            platform::Field("amount", &R::amount),
            platform::Field("intValue", &R::intValue),
            platform::Field("netType", &R::netType),
            platform::Field("hubVersion", &R::hubVersion),
            platform::Field("gameVersion", &R::gameVersion),
            platform::Field("parameters", &R::parameters),
            platform::Field("systemParameters", &R::systemParameters),
        };
    }

    // "showTime=...; eventId=...; ..." in field order; an absent text is empty.
    std::string ToString() const;

    bool operator==(const QuorvaneLogData&) const = default;
};

// The record as the statistics server takes it: the eighteen wire keys in field
// order, the platform as its number, an absent text as null.
nlohmann::ordered_json ToServerJson(const QuorvaneLogData& data);

}  // namespace hub
