#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hub/ads/IAdsProvider.h"
#include "hub/core/IAdsDirector.h"
#include "hub/core/IAfkDirector.h"
#include "hub/core/ISessionDirector.h"
#include "hub/remoteconfig/IRemoteConfigDirector.h"

namespace adstest {

// Readers get a pointer to the same object the test holds, so an edit to it is seen by those who
// already have it. Assigning a new object reaches them only when they ask again.
class FakeRemoteConfig final : public hub::IRemoteConfigDirector {
public:
    platform::Task<std::shared_ptr<const hub::HubRemoteConfig>> InitializeRemoteConfigAsync(
        platform::CancellationToken) override {
        co_return values;
    }
    std::shared_ptr<const hub::HubRemoteConfig> RemoteConfig() const override { return values; }
    platform::Task<> InitializeSdkAsync(platform::CancellationToken) override { co_return; }

    // Null until a test publishes values.
    std::shared_ptr<hub::HubRemoteConfig> values;
};

// A session with fixed answers apart from isFirst and id, which a test may change. Setting the
// rate-us flag has no effect: it reads false afterwards too.
class FakeSession final : public hub::ISessionDirector {
public:
    bool IsFirst() const override { return isFirst; }
    bool IsRateUsView() const override { return false; }
    void SetIsRateUsView(bool) override {}
    int Counts() const override { return 1; }
    // Returns a reference to the member, so it follows later changes and must not outlive the
    // fake.
    const std::string& Id() const override { return id; }

    bool isFirst = false;
    std::string id = "session";
};

// Records what the director asks of the network and keeps the last actions so a
// test can play the network's part.
class RecordingAdsProvider final : public hub::IAdsProvider {
public:
    hub::MediationNetwork Network() const override { return hub::MediationNetwork::GoogleAdMob; }
    void Initialize() override { calls.push_back("Initialize"); }
    void ShowDebugger() override { calls.push_back("ShowDebugger"); }
    // Keeps the actions without running them. Another show replaces the ones from before, so a
    // test that needs the earlier actions has to copy them first.
    void ShowInterstitial(Action finish, AdInfoAction paid, ErrorInfoAction error) override {
        calls.push_back("ShowInterstitial");
        interstitialFinish = std::move(finish);
        interstitialPaid = std::move(paid);
        interstitialError = std::move(error);
    }
    void ShowRewardedAd(Action started, Action finish, AdInfoAction watched, Action failed) override {
        calls.push_back("ShowRewardedAd");
        rewardedStarted = std::move(started);
        rewardedFinish = std::move(finish);
        rewardedWatched = std::move(watched);
        rewardedFailed = std::move(failed);
    }
    // The error action is dropped, so a test can play a banner's payment through this fake but not
    // its failure.
    void ShowBanner(AdInfoAction paid, ErrorInfoAction) override {
        calls.push_back("ShowBanner");
        bannerPaid = std::move(paid);
    }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void SetBannerPosition(hub::BannerPosition position) override {
        // The position becomes part of the recorded text, so a single comparison checks both the
        // call and its argument.
        calls.push_back("SetBannerPosition " + platform::ToString(position));
    }

    std::vector<std::string> calls;
    Action interstitialFinish;
    AdInfoAction interstitialPaid;
    ErrorInfoAction interstitialError;
    Action rewardedStarted;
    Action rewardedFinish;
    AdInfoAction rewardedWatched;
    Action rewardedFailed;
    AdInfoAction bannerPaid;
};

// The flag and the events are independent: raising became does not set afk, so a test that needs
// both must change both. Start and stop are merely counted, which shows unbalanced calls.
class FakeAfk final : public hub::IAfkDirector {
public:
    platform::Event<>& OnBecameAfk() override { return became; }
    platform::Event<>& OnReturnedFromAfk() override { return returned; }
    bool IsAfk() const override { return afk; }
    int AfkThresholdSeconds() const override { return 15; }
    float InactiveTime() const override { return 0.0f; }
    void StartTracking() override { ++starts; }
    void StopTracking() override { ++stops; }

    platform::Event<> became;
    platform::Event<> returned;
    bool afk = false;
    int starts = 0;
    int stops = 0;
};

// A director whose break the test switches; it counts what is asked of it.
class SwitchedAdsDirector final : public hub::IAdsDirector {
public:
    hub::MediationNetwork Network() const override { return hub::MediationNetwork::Custom; }
    bool InterstitialDenied() const override { return denied; }
    float BlockTime() const override { return 0.0f; }
    void ShowDebugger() override {}
    // Counts the request even while denied is set, so a caller that should respect the break is
    // caught by the count. Neither action is called.
    void ShowInterstitial(AdInfoAction, ErrorInfoAction) override { ++interstitials; }
    void ShowRewardedAd(Action, AdInfoAction, Action) override {}
    void ToggleBannerVisibility(bool, AdInfoAction, ErrorInfoAction) override {}
    void SetBannerPosition(hub::BannerPosition) override {}
    platform::Task<> InitializeSdkAsync(platform::CancellationToken) override { co_return; }

    bool denied = false;
    int interstitials = 0;
};

}  // namespace adstest
