#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "hub/core/IAdsDirector.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/remoteconfig/HubRemoteConfig.h"
#include "hub/remoteconfig/IRemoteConfigDirector.h"
#include "platform/core/EnumNames.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace runtimetest {

// Remote values the test edits; both start-ups complete at once unless the test
// holds them back.
class FakeRemoteConfigDirector : public hub::IRemoteConfigDirector {
public:
    platform::Task<> InitializeSdkAsync(platform::CancellationToken) override {
        ++sdkStarts;
        return sdkStart ? sdkStart->GetTask() : platform::Task<>::CompletedTask();
    }
    platform::Task<std::shared_ptr<const hub::HubRemoteConfig>> InitializeRemoteConfigAsync(
        platform::CancellationToken) override {
        built = values;
        return platform::Task<std::shared_ptr<const hub::HubRemoteConfig>>::FromResult(values);
    }
    std::shared_ptr<const hub::HubRemoteConfig> RemoteConfig() const override { return built; }

    std::shared_ptr<hub::HubRemoteConfig> values = std::make_shared<hub::HubRemoteConfig>();
    // Null until the remote values are read, as in the real director.
    std::shared_ptr<const hub::HubRemoteConfig> built;
    std::shared_ptr<platform::TaskCompletionSource<>> sdkStart;
    int sdkStarts = 0;
};

// Keeps every report as one line, in order.
class RecordingAnalytics : public hub::IAnalyticsDirector {
public:
    void BeginOpenedGame(const std::string& game, std::int64_t size) override {
        Add(fmt::format("BeginOpenedGame({}, {})", game, size));
    }
    void OpenedGameInitialized(const std::string& game, float elapsed) override {
        Add(fmt::format("OpenedGameInitialized({})", game));
        lastElapsed = elapsed;
    }
    void CloseGame(const std::string& game) override { Add("CloseGame(" + game + ")"); }
    void ShowAdResult(hub::AnalyticsAction action, hub::AdType type, hub::AdPlace place, const std::string& bundle,
                      const std::string& version, hub::AdInfo info, hub::ErrorInfo) override {
        Add(fmt::format("ShowAdResult({}, {}, {}, {}, {}, {})", platform::ToString(action), platform::ToString(type),
                        platform::ToString(place), bundle, version, info.NetworkName.value_or("")));
    }
    void HandleAdStartOpening(hub::AnalyticsAction action, hub::AdType type, const std::string& placement) override {
        Add(fmt::format("HandleAdStartOpening({}, {}, {})", platform::ToString(action), platform::ToString(type),
                        placement));
    }
    void TechAnalytics(const std::string& stage) override { Add("TechAnalytics(" + stage + ")"); }
    void FpsReport(const std::string&, const std::string&, const std::string&) override { Add("FpsReport"); }
    void PlaytimeReport(const std::string& bundle, const std::string& version) override {
        Add(fmt::format("PlaytimeReport({}, {})", bundle, version));
    }
    void StartSessionReport() override { Add("StartSessionReport"); }
    void SendInstallEvent() override { Add("SendInstallEvent"); }
    void OpenClickCrossPromo(const std::string&, std::int64_t, const std::string&) override { Add("OpenClickCrossPromo"); }
    void MenuShowBundle(const std::string&) override { Add("MenuShowBundle"); }
    std::shared_ptr<hub::ShowBundleStatistics> GetShowBundleStatistics() override {
        return std::make_shared<hub::ShowBundleStatistics>();
    }

    int Count(const std::string& line) const {
        int count = 0;
        for (const auto& call : calls) count += call == line ? 1 : 0;
        return count;
    }
    int CountPrefix(const std::string& prefix) const {
        int count = 0;
        for (const auto& call : calls) count += call.rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }

    std::vector<std::string> calls;
    float lastElapsed = -1.0f;

private:
    void Add(std::string line) { calls.push_back(std::move(line)); }
};

// An ad director whose break the test switches; requests and banner calls are counted.
class CountingAdsDirector : public hub::IAdsDirector {
public:
    hub::MediationNetwork Network() const override { return hub::MediationNetwork::Custom; }
    bool InterstitialDenied() const override { return denied; }
    float BlockTime() const override { return 0; }
    void ShowDebugger() override {}
    void ShowInterstitial(AdInfoAction paid, ErrorInfoAction) override {
        ++interstitialRequests;
        if (paid) paid(hub::AdInfo{});
    }
    void ShowRewardedAd(Action, AdInfoAction watched, Action) override {
        if (watched) watched(hub::AdInfo{});
    }
    void ToggleBannerVisibility(bool value, AdInfoAction paid, ErrorInfoAction) override {
        bannerCalls.push_back(value);
        if (value && paid) paid(hub::AdInfo{});
    }
    void SetBannerPosition(hub::BannerPosition position) override { bannerPositions.push_back(position); }
    platform::Task<> InitializeSdkAsync(platform::CancellationToken) override {
        ++sdkStarts;
        return platform::Task<>::CompletedTask();
    }

    bool denied = false;
    int interstitialRequests = 0;
    int sdkStarts = 0;
    std::vector<bool> bannerCalls;
    std::vector<hub::BannerPosition> bannerPositions;
};

}  // namespace runtimetest
