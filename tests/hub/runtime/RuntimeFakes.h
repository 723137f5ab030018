#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "hub/accounts/IAuthDirector.h"
#include "hub/catalog/IHubCatalogDirector.h"
#include "hub/catalog/IHubCategoryDirector.h"
#include "hub/core/IAdsDirector.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/remoteconfig/HubRemoteConfig.h"
#include "hub/remoteconfig/IRemoteConfigDirector.h"
#include "hub/server/IServerSelectionDirector.h"
#include "platform/core/Exception.h"
#include "platform/core/EnumNames.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace runtimetest {

// How a faked boot step ends.
enum class Step { Succeed, ReturnFalse, Throw, Cancel, Hold };

inline const char* StepName(Step step) {
    switch (step) {
        case Step::Succeed: return "succeeds";
        case Step::ReturnFalse: return "returns false";
        case Step::Throw: return "throws";
        case Step::Cancel: return "is cancelled on its own";
        case Step::Hold: return "never ends";
    }
    return "";
}

// One faked operation: its result by the mode, its calls counted, a held call
// kept for the test to finish.
template <typename T>
struct StepControl {
    Step mode = Step::Succeed;
    int calls = 0;
    std::shared_ptr<platform::TaskCompletionSource<T>> held;

    platform::Task<T> Run(T success, T failure) {
        ++calls;
        switch (mode) {
            case Step::Succeed: return platform::Task<T>::FromResult(success);
            case Step::ReturnFalse: return platform::Task<T>::FromResult(failure);
            case Step::Throw:
                return platform::Task<T>::FromException(
                    std::make_exception_ptr(platform::InvalidOperationException("step broke")));
            case Step::Cancel:
                return platform::Task<T>::FromException(std::make_exception_ptr(platform::OperationCanceledException()));
            case Step::Hold: break;
        }
        held = std::make_shared<platform::TaskCompletionSource<T>>();
        return held->GetTask();
    }
};

template <>
struct StepControl<void> {
    Step mode = Step::Succeed;
    int calls = 0;
    std::shared_ptr<platform::TaskCompletionSource<>> held;

    platform::Task<> Run() {
        ++calls;
        switch (mode) {
            case Step::Succeed:
            case Step::ReturnFalse: return platform::Task<>::CompletedTask();
            case Step::Throw:
                return platform::Task<>::FromException(
                    std::make_exception_ptr(platform::InvalidOperationException("step broke")));
            case Step::Cancel:
                return platform::Task<>::FromException(std::make_exception_ptr(platform::OperationCanceledException()));
            case Step::Hold: break;
        }
        held = std::make_shared<platform::TaskCompletionSource<>>();
        return held->GetTask();
    }
};

class FakeServerSelection : public hub::IServerSelectionDirector {
public:
    platform::Uri SelectedServer() const override { return platform::Uri("about:blank"); }
    bool SelectedServerMissed() const override { return true; }
    platform::Task<bool> SelectServer(platform::CancellationToken) override { return step.Run(true, false); }
    StepControl<bool> step;
};

class FakeCatalogDirector : public hub::IHubCatalogDirector {
public:
    const std::vector<std::shared_ptr<hub::GameContainer>>& Container() const override { return rows; }
    platform::Event<>& OnCatalogUpdate() override { return update; }
    platform::Task<bool> InitializeAsync(std::string group, std::string backupUrl, platform::CancellationToken,
                                         hub::ProgressSink progress) override {
        lastGroup = group;
        lastBackupUrl = backupUrl;
        if (progress) progress(0.5f);
        return step.Run(true, false);
    }
    platform::Task<bool> LoadNextPartData(hub::ProgressSink) override { return platform::Task<bool>::FromResult(true); }

    StepControl<bool> step;
    std::string lastGroup;
    std::string lastBackupUrl;
    std::vector<std::shared_ptr<hub::GameContainer>> rows;
    platform::Event<> update;
};

class FakeCategoryDirector : public hub::IHubCategoryDirector {
public:
    const std::vector<std::shared_ptr<hub::GameContainer>>& Categories() const override { return categories; }
    std::shared_ptr<const hub::GameContainer> Category() const override { return nullptr; }
    platform::Event<>& OnCategoriesUpdate() override { return categoriesUpdate; }
    platform::Event<const std::string&>& OnCategoryUpdate() override { return categoryUpdate; }
    platform::Task<bool> InitializeAsync(std::string url, platform::CancellationToken, hub::ProgressSink) override {
        lastUrl = url;
        return step.Run(true, false);
    }
    platform::Task<bool> LoadCategories(hub::ProgressSink) override { return platform::Task<bool>::FromResult(true); }
    platform::Task<bool> LoadCategoryData(std::string, int, hub::ProgressSink) override {
        return platform::Task<bool>::FromResult(true);
    }

    StepControl<bool> step;
    std::string lastUrl;
    std::vector<std::shared_ptr<hub::GameContainer>> categories;
    platform::Event<> categoriesUpdate;
    platform::Event<const std::string&> categoryUpdate;
};

// The sign-in stub whose initial sign-up the test controls.
class FakeAuthDirector : public hub::IAuthDirector {
public:
    platform::Event<>& OnUpdateAuth() override { return update; }
    bool IsAuthSupport() const override { return false; }
    const hub::AuthUser& User() const override { return user; }
    std::optional<std::string> QuorvaneAuthToken() const override { return std::nullopt; }
    platform::Task<> InitialSignUpAsync(platform::CancellationToken) override { return step.Run(); }
    platform::Task<> SignInWithGoogleAsync(platform::CancellationToken) override { return {}; }
    platform::Task<> LogoutToGuestAsync(platform::CancellationToken) override { return {}; }

    StepControl<void> step;
    platform::Event<> update;
    hub::AuthUser user;
};

// Remote values the test edits; both start-ups complete at once unless the test
// holds them back.
class FakeRemoteConfigDirector : public hub::IRemoteConfigDirector {
public:
    platform::Task<> InitializeSdkAsync(platform::CancellationToken) override { return sdkStep.Run(); }
    platform::Task<std::shared_ptr<const hub::HubRemoteConfig>> InitializeRemoteConfigAsync(
        platform::CancellationToken) override {
        built = values;
        return valuesStep.Run(values, values);
    }
    std::shared_ptr<const hub::HubRemoteConfig> RemoteConfig() const override { return built; }

    std::shared_ptr<hub::HubRemoteConfig> values = std::make_shared<hub::HubRemoteConfig>();
    // Null until the remote values are read, as in the real director.
    std::shared_ptr<const hub::HubRemoteConfig> built;
    StepControl<void> sdkStep;
    StepControl<std::shared_ptr<const hub::HubRemoteConfig>> valuesStep;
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
    void OpenClickCrossPromo(const std::string& bundle, std::int64_t iosId, const std::string& place) override {
        Add(fmt::format("OpenClickCrossPromo({}, {}, {})", bundle, iosId, place));
    }
    void MenuShowBundle(const std::string&) override { Add("MenuShowBundle"); }
    bool MenuShowBundleOnce(const std::string&) override {
        Add("MenuShowBundle");
        return true;
    }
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
    platform::Task<> InitializeSdkAsync(platform::CancellationToken) override { return sdkStep.Run(); }

    bool denied = false;
    int interstitialRequests = 0;
    StepControl<void> sdkStep;
    std::vector<bool> bannerCalls;
    std::vector<hub::BannerPosition> bannerPositions;
};

}  // namespace runtimetest
