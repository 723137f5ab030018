#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hub/accounts/IAuthDirector.h"
#include "hub/core/IOrientationDirector.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "tests/hub/runtime/RuntimeFakes.h"
#include "tests/hub/ui/HubWindowsFixture.h"
#include "tests/support/UrlRecorder.h"

namespace uitest {

// The sign-in as the account window sees it: the test sets the user, and holds
// each Google sign-in and guest sign-in until it finishes them.
class AuthStandIn final : public hub::IAuthDirector {
public:
    platform::Event<>& OnUpdateAuth() override { return update; }
    bool IsAuthSupport() const override { return supported; }
    const hub::AuthUser& User() const override { return user; }
    std::optional<std::string> QuorvaneAuthToken() const override { return std::nullopt; }
    platform::Task<> InitialSignUpAsync(platform::CancellationToken) override { co_return; }
    platform::Task<> SignInWithGoogleAsync(platform::CancellationToken token) override {
        tokens.push_back(token);
        googleSignIn = {};
        return googleSignIn.GetTask();
    }
    // Signed out at once, as the director is; the guest arrives when the test says.
    platform::Task<> LogoutToGuestAsync(platform::CancellationToken token) override {
        tokens.push_back(token);
        user = {};
        guestSignIn = {};
        return guestSignIn.GetTask();
    }

    static hub::AuthUser UserOf(hub::AuthType type) {
        hub::AuthUser signedIn;
        signedIn.id = "user-1";
        signedIn.authType = type;
        return signedIn;
    }

    bool supported = true;
    hub::AuthUser user = UserOf(hub::AuthType::FirebaseGuest);
    platform::Event<> update;
    std::vector<platform::CancellationToken> tokens;
    platform::TaskCompletionSource<> googleSignIn;
    platform::TaskCompletionSource<> guestSignIn;
};

// An ad director that counts the debugger screens asked for.
class DebuggerAdsDirector final : public runtimetest::CountingAdsDirector {
public:
    void ShowDebugger() override { ++debuggerShown; }
    int debuggerShown = 0;
};

// The orientation director of a test: counts the returns to the default orientation.
class CountingOrientation final : public hub::IOrientationDirector {
public:
    void UpdateDefaultValue() override {}
    void UseDefaultOrientation() override { ++defaults; }
    platform::ScreenOrientation UseGameOrientation(const hub::GamePreviewModel&) override {
        return platform::ScreenOrientation::Portrait;
    }
    platform::ScreenOrientation CorrectByDefaultValue(platform::ScreenOrientation target) const override {
        return target;
    }
    int defaults = 0;
};

// The services of the account, community and debug windows and of the hidden
// buttons; made before the container that binds them.
struct ToolServices {
    std::shared_ptr<AuthStandIn> auth = std::make_shared<AuthStandIn>();
    std::shared_ptr<runtimetest::RecordingAnalytics> analytics = std::make_shared<runtimetest::RecordingAnalytics>();
    std::shared_ptr<runtimetest::FakeRemoteConfigDirector> remoteConfig =
        std::make_shared<runtimetest::FakeRemoteConfigDirector>();
    std::shared_ptr<DebuggerAdsDirector> ads = std::make_shared<DebuggerAdsDirector>();
    std::shared_ptr<CountingOrientation> orientation = std::make_shared<CountingOrientation>();
    testsupport::UrlRecorder links;
};

// The hub's windows with those services, and links recorded instead of opened.
class ToolWindowsFixture : protected ToolServices, public HubWindowsFixture {
protected:
    ToolWindowsFixture()
        : HubWindowsFixture([this](platform::DiContainer& c) {
              c.Bind<hub::IAuthDirector>().FromInstance(auth);
              c.Bind<hub::IAnalyticsDirector>().FromInstance(analytics);
              c.Bind<hub::IRemoteConfigDirector>().FromInstance(remoteConfig);
              c.Bind<hub::IAdsDirector>().FromInstance(ads);
              c.Bind<hub::IOrientationDirector>().FromInstance(orientation);
          }) {}
};

}  // namespace uitest
