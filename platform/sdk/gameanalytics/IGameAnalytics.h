#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/core/Event.h"

namespace platform {

// Custom fields of an event; they are not merged into the global fields.
using GameAnalyticsFields = std::map<std::string, std::variant<std::string, double, std::int64_t, bool>>;

// The GameAnalytics client library as the hub calls it: start-up, remote
// configuration values and events. No call reports a failure. Main thread only.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    // Whether Initialize has been called.
    virtual bool IsInitializeRequested() const = 0;
    // Raised once the library has started; the flag tells whether it started well.
    virtual Event<bool>& OnInitialized() = 0;
    // Raised whenever the remote configuration values arrive or change.
    virtual Event<>& OnRemoteConfigsUpdated() = 0;
    // The library's informational logging in the engine's editor.
    virtual void SetEnabledInfoLog(bool enabled) = 0;
    // Forwards the ad-revenue impressions of the AppLovin MAX network to the library.
    virtual void SubscribeMaxImpressions() = 0;
    virtual void Initialize() = 0;

    virtual bool IsRemoteConfigsReady() const = 0;
    // The remote text of `key`; absent when the key has no value.
    virtual std::optional<std::string> GetRemoteConfigsValueAsString(const std::string& key) const = 0;

    virtual void NewDesignEvent(const std::string& eventId, std::optional<float> value,
                                const GameAnalyticsFields& customFields) = 0;
    // `adAction` and `adType` in the hub's numbering of analytics actions and ad types.
    virtual void NewAdEvent(std::uint8_t adAction, std::uint8_t adType, const std::string& adSdkName,
                            const std::string& adPlacement, std::int64_t duration,
                            const GameAnalyticsFields& customFields) = 0;
    virtual void StartTimer(const std::string& key) = 0;
    // Milliseconds since StartTimer of `key`; 0 for a timer that was not started.
    virtual std::int64_t StopTimer(const std::string& key) = 0;
};

}  // namespace platform
