#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace hub {

// What the install referrer overlay shows, read at one refresh.
struct InstallReferrerSnapshot {
    struct Referrer {
        std::string url;
        bool initialized = false;
        bool hasReferrer = false;
        bool paidTraffic = false;
    };

    // None without an install referrer manager.
    std::optional<Referrer> referrer;
    std::optional<std::chrono::sys_time<std::chrono::milliseconds>> firstInstall;
    std::optional<std::chrono::milliseconds> sinceInstall;
    bool moreThanOneHour = false;
    std::string remoteConfigStatus;
    bool gameAnalyticsReady = false;
    bool adDirectorReady = false;
    bool adEnabled = true;
    // GameAnalytics' own text of "is_ad_enabled"; empty until its values are ready.
    std::string gameAnalyticsRaw;
    // Until the overlay hides itself.
    float secondsLeft = 0;

    bool HasReferrer() const { return referrer && referrer->hasReferrer; }
};

}  // namespace hub
