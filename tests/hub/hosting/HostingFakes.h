#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hub/core/IAdsDirector.h"
#include "hub/catalog/GamePreviewModel.h"
#include "hub/hosting/IWebGame.h"

namespace hostingtest {

// A game host that keeps every text the hub sends to the game.
class RecordingWebGame : public hub::IWebGame {
public:
    using Sent = std::pair<Quorvane::GameHubCommand, std::string>;

    void SendToGame(Quorvane::GameHubCommand eventCode, const std::string& eventValues) override {
        sent.emplace_back(eventCode, eventValues);
    }
    void Close() override { ++closed; }

    platform::Event<>& OnPluginStarted() override { return pluginStarted; }
    platform::Event<Quorvane::GameHubCommand, const std::optional<std::string>&>& OnReceiveEvent()
        override {
        return receive;
    }
    platform::Event<float>& OnProgressValue() override { return progress; }
    platform::Event<int, const std::string&>& OnLog() override { return log; }

    std::vector<Sent> sent;
    int closed = 0;

private:
    platform::Event<> pluginStarted;
    platform::Event<Quorvane::GameHubCommand, const std::optional<std::string>&> receive;
    platform::Event<float> progress;
    platform::Event<int, const std::string&> log;
};

// An ad director whose requests wait until the test answers them.
class ScriptedAdsDirector : public hub::IAdsDirector {
public:
    hub::MediationNetwork Network() const override { return hub::MediationNetwork::Custom; }
    bool InterstitialDenied() const override { return denied; }
    float BlockTime() const override { return 0; }
    void ShowDebugger() override {}
    void ShowInterstitial(AdInfoAction paid, ErrorInfoAction error) override {
        interstitialPaid = std::move(paid);
        interstitialError = std::move(error);
        ++interstitialRequests;
    }
    void ShowRewardedAd(Action started, AdInfoAction watched, Action failed) override {
        rewardedStarted = std::move(started);
        rewardedWatched = std::move(watched);
        rewardedFailed = std::move(failed);
        ++rewardedRequests;
    }
    void ToggleBannerVisibility(bool, AdInfoAction, ErrorInfoAction) override {}
    void SetBannerPosition(hub::BannerPosition) override {}
    platform::Task<> InitializeSdkAsync(platform::CancellationToken) override { return {}; }

    bool denied = false;
    int interstitialRequests = 0;
    int rewardedRequests = 0;
    AdInfoAction interstitialPaid;
    ErrorInfoAction interstitialError;
    Action rewardedStarted;
    AdInfoAction rewardedWatched;
    Action rewardedFailed;
};

inline std::shared_ptr<hub::GamePreviewModel> TidePoolModel() {
    auto model = std::make_shared<hub::GamePreviewModel>();
    model->name = "Tide Pool";
    model->bundle = "com.mossfern.tidepool";
    model->Version = hub::GameVersion::TryParse("1.2.3");
    model->provider = hub::GameProvider::Native;
    return model;
}

}  // namespace hostingtest
