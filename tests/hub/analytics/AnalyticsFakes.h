/*
 * Supplies small implementations of the sign-in, session and ad interfaces, so that analytics code
 * can be built without the real directors. Most answers are fixed and the asynchronous methods
 * start no work. The one thing that changes is the player: SignIn stores an identifier and then
 * raises the update event.
 */
#pragma once

#include <optional>
#include <string>

#include "hub/accounts/IAuthDirector.h"
#include "hub/core/IAdsDirector.h"
#include "hub/core/ISessionDirector.h"

namespace analyticstest {

// A signed-in player the test changes.
class FakeAuth final : public hub::IAuthDirector {
public:
    platform::Event<>& OnUpdateAuth() override { return update; }
    bool IsAuthSupport() const override { return true; }
    const hub::AuthUser& User() const override { return user; }
    std::optional<std::string> QuorvaneAuthToken() const override { return std::nullopt; }
    platform::Task<> InitialSignUpAsync(platform::CancellationToken) override { return {}; }
    platform::Task<> SignInWithGoogleAsync(platform::CancellationToken) override { return {}; }
    platform::Task<> LogoutToGuestAsync(platform::CancellationToken) override { return {}; }

    // The identifier is stored before the event is raised, so a handler that reads User() sees the
    // new value. Passing nullopt clears it and raises the event as well.
    void SignIn(std::optional<std::string> id) {
        user.id = std::move(id);
        update.Raise();
    }

    platform::Event<> update;
    hub::AuthUser user;
};

class FakeSession final : public hub::ISessionDirector {
public:
    bool IsFirst() const override { return false; }
    bool IsRateUsView() const override { return false; }
    // The value is dropped, so IsRateUsView stays false afterwards.
    void SetIsRateUsView(bool) override {}
    int Counts() const override { return 1; }
    const std::string& Id() const override { return id; }

    // Kept as a member because Id() returns a reference, which must stay valid after the call.
    std::string id = "3f2b8c1e-0000-4000-8000-00000000a11c";
};

// The ad director as the attribution adapter sees it: its network only.
class FakeAds final : public hub::IAdsDirector {
public:
    platform::Task<> InitializeSdkAsync(platform::CancellationToken) override { return {}; }
    hub::MediationNetwork Network() const override { return hub::MediationNetwork::GoogleAdMob; }
    bool InterstitialDenied() const override { return false; }
    float BlockTime() const override { return 0.0f; }
    void ShowDebugger() override {}
    // The callbacks are dropped without being called, here and in the two methods below, so code
    // that waits for an ad result gets none.
    void ShowInterstitial(AdInfoAction, ErrorInfoAction) override {}
    void ShowRewardedAd(Action, AdInfoAction, Action) override {}
    void ToggleBannerVisibility(bool, AdInfoAction, ErrorInfoAction) override {}
    void SetBannerPosition(hub::BannerPosition) override {}
};

}  // namespace analyticstest
