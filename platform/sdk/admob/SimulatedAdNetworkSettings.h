#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "platform/sdk/SimulatedAnswer.h"
#include "platform/sdk/admob/AdMobTypes.h"
#include "platform/sdk/admob/ConsentTypes.h"

namespace platform::admob {

// What the simulated ad network answers and shows, read from a settings file so
// a person and a test can run fill, no-fill, failures, revenue and consent.
// Operations: "Initialize", "LoadInterstitial", "LoadRewarded", "LoadBanner",
// "Show", "ConsentUpdate", "ConsentForm", "PrivacyForm", "AdInspector".
struct SimulatedAdNetworkSettings {
    std::map<std::string, SimulatedAnswer> answers;
    std::int64_t revenueMicros = 1500;
    std::string currency = "USD";
    double countdownSeconds = 5.0;
    bool autoClose = false;
    std::string rewardType = "coins";
    double rewardAmount = 1.0;
    int bannerWidth = 480;
    int bannerHeight = 75;
    std::map<std::string, AdapterState> adapters{{"GADMobileAds", AdapterState::Ready}};
    bool canRequestAds = true;
    ConsentStatus statusAfterUpdate = ConsentStatus::NotRequired;

    // FormatException for a file that is not such a document; missing keys keep
    // the defaults above.
    static SimulatedAdNetworkSettings FromJson(const std::string& text);
    static SimulatedAdNetworkSettings FromFile(const std::filesystem::path& path);
};

// One answer as the settings file writes it:
// {"result": "succeed" | "fail" | "never", "frames": 20, "seconds": 0, "code": 3, "message": "No fill"}.
SimulatedAnswer ReadSimulatedAnswer(const std::string& json);

}  // namespace platform::admob
