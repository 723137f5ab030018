#include "hub/runtime/ExternalGameLaunchState.h"

#include <string>

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "hub/core/IAdsDirector.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/core/IOrientationDirector.h"
#include "hub/hosting/IWebGameProvider.h"
#include "hub/hosting/WebViewWebGLGame.h"
#include "hub/remoteconfig/HubRemoteConfig.h"
#include "hub/remoteconfig/IRemoteConfigDirector.h"
#include "hub/runtime/ExternalGameWindow.h"
#include "hub/runtime/FSMCore.h"
#include "hub/runtime/GameScreenPlacement.h"
#include "hub/runtime/WebViewTemplate.h"
#include "hub/ui/GameLoadingWindowMediator.h"
#include "hub/ui/WebViewGameWindowMediatorUI.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"

namespace hub {

ExternalGameLaunchState::ExternalGameLaunchState(std::shared_ptr<FSMCore> fsm,
                                                 std::shared_ptr<IAdsDirector> adsDirector,
                                                 std::shared_ptr<WindowsConductorUI> conductor,
                                                 std::shared_ptr<IWebGameProvider> webGameProvider,
                                                 std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                                                 std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector,
                                                 std::shared_ptr<IOrientationDirector> orientationDirector)
    : _fsm(*fsm),
      _adsDirector(std::move(adsDirector)),
      _conductor(std::move(conductor)),
      _webGameProvider(std::move(webGameProvider)),
      _analyticsDirector(std::move(analyticsDirector)),
      _remoteConfigDirector(std::move(remoteConfigDirector)),
      _orientationDirector(std::move(orientationDirector)) {}

void ExternalGameLaunchState::ActivateState(framework::IStateMachine&, ExternalGameLaunchStateArgs args) {
    _conductor->Close<GameLoadingWindowMediator>();
    _model = std::move(args.Model);
    auto conductor = _conductor;
    _pluginStarted = _webGameProvider->OnPluginStarted().Add([conductor] { ExternalGameWindow::CorrectUIWebGame(*conductor); });
    auto window = _conductor->OpenWebViewGame();
    auto* referenceRect =
        GameScreenPlacement::SetupViewUIAndGerReferenceRect(*window, *_adsDirector, _model->orientation);
    std::pair<AdPlace, bool> placement;
    try {
        placement = DeterminePlacement(_model->bundle);
    } catch (const platform::ArgumentOutOfRangeException& unknown) {
        AbandonUnknownPlacement(unknown.Message());
        return;
    }
    _analyticsDirector->BeginOpenedGame(_model->bundle, -1);
    LoadRemoteWebViewGame(_model, referenceRect);
    _fsm.RunExternalGame(ExternalGameDataArgs{_model, placement.second, placement.first});
}

void ExternalGameLaunchState::AbandonUnknownPlacement(const std::string& message) {
    framework::Log::Error(fmt::format("Outside game {} not opened: {}", _model->bundle, message));
    _conductor->CloseIfExist<WebViewGameWindowMediatorUI>();
    _orientationDirector->UseDefaultOrientation();
    _fsm.Menu();
}

std::pair<AdPlace, bool> ExternalGameLaunchState::DeterminePlacement(const std::string& bundle) const {
    if (const auto playgama = CorrectValueIfPlaygama(bundle); playgama.matched)
        return {AdPlace::Playgama, playgama.hasBanner};
    if (const auto playhop = CorrectValueIfPlayhop(bundle); playhop.matched) return {AdPlace::Playhop, playhop.hasBanner};
    throw platform::ArgumentOutOfRangeException("bundle", "Unknown placement source");
}

ExternalGameLaunchState::Placement ExternalGameLaunchState::CorrectValueIfPlaygama(const std::string& bundle) {
    return Placement{bundle.find("playgama") != std::string::npos, true};
}

ExternalGameLaunchState::Placement ExternalGameLaunchState::CorrectValueIfPlayhop(const std::string& bundle) const {
    Placement placement{bundle.find("playhop") != std::string::npos, true};
    if (placement.matched) {
        const auto config = _remoteConfigDirector->RemoteConfig();
        placement.hasBanner = config ? config->PlayhopBannerView.Value : HubRemoteConfig().PlayhopBannerView.Value;
    }
    return placement;
}

void ExternalGameLaunchState::LoadRemoteWebViewGame(const std::shared_ptr<const GamePreviewModel>& model,
                                                    platform::RectTransform* referenceRect) {
    auto host = WebViewTemplate::CreateHost();
    _webGameProvider->Bind(host, host, model);
    host->SetName(model->bundle);
    host->SetReferenceRect(referenceRect);
    host->OpenUrl(model->GameUri);
    host->SetUserFriendly();
    platform::EngineLogger::Default().Log(
        platform::LogType::Log, fmt::format("Open WebView Game: name={}; url={}", model->name, model->GameUri));
}

void ExternalGameLaunchState::Dispose() {
    _webGameProvider->OnPluginStarted().Remove(_pluginStarted);
    _pluginStarted = 0;
}

}  // namespace hub
