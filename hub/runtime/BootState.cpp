#include "hub/runtime/BootState.h"

#include <exception>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "framework/remotelog/LogRemote.h"
#include "hub/accounts/IAuthDirector.h"
#include "hub/analytics/FirebaseAnalyticsProvider.h"
#include "hub/ads/TimeControlledAdDirector.h"
#include "hub/analytics/PlayInstallReferrerManager.h"
#include "hub/core/IAdsDirector.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/catalog/IHubCatalogDirector.h"
#include "hub/catalog/IHubCategoryDirector.h"
#include "hub/remoteconfig/IRemoteConfigDirector.h"
#include "hub/runtime/FSMCore.h"
#include "hub/core/IOrientationDirector.h"
#include "hub/runtime/ScreenBlockerDirector.h"
#include "hub/core/TasksExtensions.h"
#include "hub/server/IServerSelectionDirector.h"
#include "hub/ui/BootHubWindowMediatorUI.h"
#include "hub/ui/LoadErrorWindowMediatorUI.h"
#include "hub/ui/StagedProgress.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/core/DotNetText.h"
#include "platform/sdk/firebase/SimulatedFirebaseAnalytics.h"
#include "platform/sdk/firebase/SimulatedFirebaseApp.h"
#include "platform/scene/SceneObject.h"
#include "platform/tasks/UnobservedFailure.h"
#include "platform/tasks/WhenAll.h"

namespace hub {

namespace {

// What the two first loads of a finished boot returned.
struct LoadResults {
    bool isCategory = false;
    bool isCatalog = false;
};

}  // namespace

BootState::BootState(std::shared_ptr<FSMCore> fsm, std::shared_ptr<IAuthDirector> authDirector,
                     std::shared_ptr<IHubCatalogDirector> hubCatalog,
                     std::shared_ptr<IHubCategoryDirector> hubCategory,
                     std::shared_ptr<IRemoteConfigDirector> remoteConfig,
                     std::shared_ptr<ScreenBlockerDirector> screenBlocker,
                     std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                     std::shared_ptr<AppsFlyerAnalyticsProvider> appsFlyer,
                     std::shared_ptr<IOrientationDirector> orientationDirector,
                     std::shared_ptr<IServerSelectionDirector> serverSelectionDirector,
                     std::shared_ptr<IAdsDirector> adsDirector, std::shared_ptr<WindowsConductorUI> conductor)
    : _fsm(*fsm),
      _authDirector(std::move(authDirector)),
      // The desktop build's Firebase library is its simulation.
      _firebase(std::make_shared<FirebaseAnalyticsProvider>(std::make_shared<platform::firebase::SimulatedFirebaseApp>(),
                                                            std::make_shared<platform::firebase::SimulatedFirebaseAnalytics>())),
      _appsFlyer(std::move(appsFlyer)),
      _conductor(std::move(conductor)),
      _hubCatalog(std::move(hubCatalog)),
      _hubCategory(std::move(hubCategory)),
      _remoteConfig(std::move(remoteConfig)),
      _screenBlocker(std::move(screenBlocker)),
      _analyticsDirector(std::move(analyticsDirector)),
      _orientationDirector(std::move(orientationDirector)),
      _serverSelectionDirector(std::move(serverSelectionDirector)),
      _adsDirector(std::move(adsDirector)) {}

void BootState::ActivateState(framework::IStateMachine&) {
    InitializePlayInstallReferrerManager();
    auto view = _conductor->OpenBootHub();
    _screenBlocker->ForceTryBlockAsync();
    if (!_screenBlocker->HasNetwork()) {
        _conductor->OpenNoInternet();
        return;
    }
    TasksExtensions::SafeCancelAndDispose(_cts);
    _cts.emplace();
    InitializeHub(std::move(view), *_cts).Forget();
}

void BootState::InitializePlayInstallReferrerManager() {
    if (PlayInstallReferrerManager::Instance() != nullptr) return;
    platform::SceneObject::Create(std::string(PlayInstallReferrerManager::ObjectName))
        .AddComponent<PlayInstallReferrerManager>();
}

void BootState::Dispose() {
    _conductor->CloseIfExist<LoadErrorWindowMediatorUI>();
    _conductor->Close(_conductor->Get<BootHubWindowMediatorUI>());
    TasksExtensions::SafeCancelAndDispose(_cts);
}

void BootState::BootAbortAndShowLoadError() {
    TasksExtensions::SafeCancelAndDispose(_cts);
    FSMCore* fsm = &_fsm;
    _conductor->OpenLoadError([fsm] { fsm->Boot(); });
}

platform::Task<> BootState::InitializeHub(std::shared_ptr<BootHubWindowMediatorUI> view,
                                          platform::CancellationTokenSource cts) {
    bool finished = false;
    LoadResults results;
    std::exception_ptr failure;
    try {
        auto loads = co_await RunSteps(view, cts);
        finished = true;
        results = {loads.first, loads.second};
    } catch (...) {
        failure = std::current_exception();
    }
    // A run replaced or left ends silently, whatever its last step did.
    if (cts.IsCancellationRequested()) co_return;
    if (finished && results.isCategory && results.isCatalog) {
        _orientationDirector->UpdateDefaultValue();
        _analyticsDirector->StartSessionReport();
        _analyticsDirector->SendInstallEvent();
        _fsm.Menu();
        co_return;
    }
    // A step that failed or was cancelled on its own, instead of answering, is a
    // failed boot too: the player gets the retry rather than a boot window that
    // never ends.
    if (failure) platform::UnobservedFailure::Report(failure);
    framework::Log::Warner(fmt::format("Hub Failed! IsCategory={}; IsCatalog={}",
                                       platform::BoolText(results.isCategory),
                                       platform::BoolText(results.isCatalog)));
    view->StopSlider();
    BootAbortAndShowLoadError();
}

platform::Task<std::pair<bool, bool>> BootState::RunSteps(std::shared_ptr<BootHubWindowMediatorUI> view,
                                                          platform::CancellationTokenSource cts) {
    const auto token = cts.Token();
    auto progress = std::make_shared<StagedProgress>([view](float value) { view->SmoothFillSlider(value); });
    int stage = -1;
    view->SetSliderMaxValue(4);
    view->SetSliderSlowSpeed();
    progress->SetStage(static_cast<float>(++stage));
    progress->SetStage(static_cast<float>(++stage));

    co_await platform::WhenAll(framework::LogRemote::SetupEndPoint("Initial"),
                               _serverSelectionDirector->SelectServer(token));
    if (cts.IsCancellationRequested()) co_return std::pair{false, false};
    progress->SetStage(static_cast<float>(++stage));

    auto remoteConfigStart = _remoteConfig->InitializeSdkAsync(token);
    auto firebaseStart = _firebase->InitializeSdkAsync(token);
    auto appsFlyerStart = _appsFlyer->InitializeSdkAsync(token);
    co_await platform::WhenAll(remoteConfigStart, firebaseStart, appsFlyerStart);
    if (cts.IsCancellationRequested()) co_return std::pair{false, false};
    progress->SetStage(static_cast<float>(++stage));

    auto signUp = _authDirector->InitialSignUpAsync(token);
    auto remoteConfig = _remoteConfig->InitializeRemoteConfigAsync(token);
    co_await platform::WhenAll(signUp, remoteConfig);
    if (cts.IsCancellationRequested()) co_return std::pair{false, false};
    const auto config = co_await remoteConfig;

    // Its gated interstitials wait for the remote values.
    if (auto* timeControlled = dynamic_cast<TimeControlledAdDirector*>(_adsDirector.get()))
        timeControlled->MarkRemoteConfigInitialized();
    co_await _adsDirector->InitializeSdkAsync(token);
    if (cts.IsCancellationRequested()) co_return std::pair{false, false};
    progress->SetStage(static_cast<float>(++stage));
    view->SetSliderFastSpeed();

    const std::string configLink = config->ConfigLink.Value;
    const std::string categoryLink = config->CategoryLink.Value;
    const std::string userTestedGroup = config->UserTestedGroup.Value;
    auto report = [progress](float value) { progress->Report(value); };
    auto category = _hubCategory->InitializeAsync(categoryLink, token, report);
    auto catalog = _hubCatalog->InitializeAsync(userTestedGroup, configLink, token, report);
    const auto loads = co_await platform::WhenAll(category, catalog);
    co_return std::pair{loads[0], loads[1]};
}

}  // namespace hub
