#include "hub/runtime/NativeGameState.h"

#include <utility>

#include "hub/core/IAdsDirector.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/hosting/IWebGameProvider.h"
#include "hub/hosting/NativeGameEventHandler.h"
#include "hub/localgames/IRecentlyPlayedGamesDirector.h"
#include "hub/remoteconfig/HubRemoteConfig.h"
#include "hub/remoteconfig/IRemoteConfigDirector.h"
#include "hub/runtime/AdResultReports.h"
#include "hub/runtime/FSMCore.h"
#include "hub/core/IOrientationDirector.h"
#include "hub/runtime/PlayTimeReport.h"
#include "hub/core/TasksExtensions.h"
#include "hub/ui/WebViewGameWindowMediatorUI.h"
#include "hub/ui/WindowsConductorUI.h"

namespace hub {

using Quorvane::GameHubCommand;

NativeGameState::NativeGameState(std::shared_ptr<FSMCore> fsm, std::shared_ptr<IAdsDirector> adsDirector,
                                 std::shared_ptr<WindowsConductorUI> conductor,
                                 std::shared_ptr<IWebGameProvider> webGameProvider,
                                 std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                                 std::shared_ptr<IOrientationDirector> orientationDirector,
                                 std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector,
                                 std::shared_ptr<IRecentlyPlayedGamesDirector> recentlyPlayed)
    : _fsm(*fsm),
      _ads(std::move(adsDirector)),
      _conductor(std::move(conductor)),
      _analytics(std::move(analyticsDirector)),
      _webGameProvider(std::move(webGameProvider)),
      _orientationDirector(std::move(orientationDirector)),
      _remoteConfigDirector(std::move(remoteConfigDirector)),
      _recentlyPlayed(std::move(recentlyPlayed)) {}

NativeGameState::~NativeGameState() { TasksExtensions::SafeCancelAndDispose(_cts); }

std::string NativeGameState::VersionText() const { return _model->Version ? _model->Version->ToString() : ""; }

void NativeGameState::ActivateState(framework::IStateMachine&, NativeGameStateArgs args) {
    _model = args.Data;
    _webGame = args.WebGame;
    _cts.emplace();
    _eventHandler = std::make_shared<NativeGameEventHandler>(_webGame, _ads, _analytics, _model);
    _recentlyPlayed->Save(_model->Id());
    _commandSubscription = _webGameProvider->OnReceiveEvent().Add(
        [this](GameHubCommand command, const std::optional<std::string>& values) {
            ReceiveAnyCommandFromGame(command, values);
        });
    _analytics->OpenedGameInitialized(_model->bundle, args.OpenedTime);
    PlayTimeReport::PlayTimeReportPeriodicAsync(_analytics, _model->bundle, VersionText(),
                                                PlayTimeReport::PeriodSeconds, _cts->Token())
        .Forget();
    const auto config = _remoteConfigDirector->RemoteConfig();
    if (config && config->NativeGameBannerView.Value) EnableBannerAd();
}

void NativeGameState::EnableBannerAd() {
    _ads->ToggleBannerVisibility(
        true, AdResultReports::AdPaid(_analytics, _model->bundle, VersionText(), AdType::Banner, AdPlace::SdkGame),
        AdResultReports::AdError(_analytics, _model->bundle, VersionText(), AdType::Banner, AdPlace::SdkGame));
}

void NativeGameState::ReceiveAnyCommandFromGame(GameHubCommand command, const std::optional<std::string>& values) {
    _eventHandler->ProcessOnReceiveEvent(command, values);
    if (command == GameHubCommand::CloseGame) _fsm.Menu();
}

void NativeGameState::Dispose() {
    _webGameProvider->OnReceiveEvent().Remove(_commandSubscription);
    _commandSubscription = 0;
    // Closing twice is harmless: after the game's own close this does nothing.
    if (_webGame) _webGame->Close();
    if (_webGameProvider->HasActiveGame()) _webGameProvider->Unbind();
    _analytics->CloseGame(_model->bundle);
    _orientationDirector->UseDefaultOrientation();
    _ads->ToggleBannerVisibility(false, {}, {});
    _conductor->CloseIfExist<WebViewGameWindowMediatorUI>();
    TasksExtensions::SafeCancelAndDispose(_cts);
    if (_eventHandler) _eventHandler->Dispose();
    _eventHandler.reset();
    _webGame.reset();
}

}  // namespace hub
