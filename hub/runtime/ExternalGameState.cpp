#include "hub/runtime/ExternalGameState.h"

#include <utility>

#include "hub/core/IAdsDirector.h"
#include "hub/ads/RecurringAd.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/hosting/IWebGameProvider.h"
#include "hub/localgames/IRecentlyPlayedGamesDirector.h"
#include "hub/runtime/AdResultReports.h"
#include "hub/runtime/ExternalGameWindow.h"
#include "hub/runtime/FSMCore.h"
#include "hub/core/IOrientationDirector.h"
#include "hub/runtime/PlayTimeReport.h"
#include "hub/core/TasksExtensions.h"
#include "hub/ui/WebViewGameWindowMediatorUI.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/core/Exception.h"
#include "platform/di/DiContainer.h"

namespace hub {

using Quorvane::GameHubCommand;

ExternalGameState::ExternalGameState(std::shared_ptr<FSMCore> fsm, std::shared_ptr<IAdsDirector> adsDirector,
                                     std::shared_ptr<IWebGameProvider> webGameProvider,
                                     std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                                     std::shared_ptr<IOrientationDirector> orientationDirector,
                                     std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector,
                                     std::shared_ptr<IRecentlyPlayedGamesDirector> recentlyPlayed,
                                     std::shared_ptr<WindowsConductorUI> conductor,
                                     std::shared_ptr<platform::DiContainer> container)
    : _fsm(*fsm),
      _adsDirector(std::move(adsDirector)),
      _conductor(std::move(conductor)),
      _webGameProvider(std::move(webGameProvider)),
      _analyticsDirector(std::move(analyticsDirector)),
      _orientationDirector(std::move(orientationDirector)),
      _remoteConfigDirector(std::move(remoteConfigDirector)),
      _recentlyPlayed(std::move(recentlyPlayed)),
      _recurringAd(container->Instantiate<RecurringAd>()) {}

ExternalGameState::~ExternalGameState() { TasksExtensions::SafeCancelAndDispose(_cts); }

std::string ExternalGameState::VersionText() const { return _model->Version ? _model->Version->ToString() : ""; }

void ExternalGameState::ActivateState(framework::IStateMachine&, ExternalGameDataArgs data) {
    _model = data.Model;
    _cts.emplace();
    _recentlyPlayed->Save(_model->Id());
    _commandSubscription = _webGameProvider->OnReceiveEvent().Add(
        [this](GameHubCommand command, const std::optional<std::string>& values) {
            ReceiveAnyCommandFromGame(command, values);
        });
    auto conductor = _conductor;
    _pluginStarted =
        _webGameProvider->OnPluginStarted().Add([conductor] { ExternalGameWindow::CorrectUIWebGame(*conductor); });
    _analyticsDirector->OpenedGameInitialized(_model->bundle, 0.0f);
    PlayTimeReport::PlayTimeReportPeriodicAsync(_analyticsDirector, _model->bundle, VersionText(),
                                                PlayTimeReport::PeriodSeconds, _cts->Token())
        .Forget();
    if (data.HasBanner) EnableBannerAd();
    EnableInterstitialLoopAd(data.AdPlace);
}

void ExternalGameState::EnableBannerAd() {
    // The banners of both platforms are reported under the Playgama place.
    _adsDirector->ToggleBannerVisibility(
        true,
        AdResultReports::AdPaid(_analyticsDirector, _model->bundle, VersionText(), AdType::Banner, AdPlace::Playgama),
        AdResultReports::AdError(_analyticsDirector, _model->bundle, VersionText(), AdType::Banner,
                                 AdPlace::Playgama));
}

void ExternalGameState::EnableInterstitialLoopAd(AdPlace place) {
    auto paid = AdResultReports::AdPaid(_analyticsDirector, _model->bundle, VersionText(), AdType::Interstitial, place);
    auto error =
        AdResultReports::AdError(_analyticsDirector, _model->bundle, VersionText(), AdType::Interstitial, place);
    if (place == AdPlace::Playhop)
        _recurringAd->StartPlayhopInterstitial(std::move(paid), std::move(error));
    else if (place == AdPlace::Playgama)
        _recurringAd->StartPlaygamaInterstitial(std::move(paid), std::move(error));
    else
        throw platform::ArgumentOutOfRangeException("place");
}

void ExternalGameState::ReceiveAnyCommandFromGame(GameHubCommand command, const std::optional<std::string>&) {
    if (command == GameHubCommand::CloseGame) _fsm.Menu();
}

void ExternalGameState::Dispose() {
    _webGameProvider->OnReceiveEvent().Remove(_commandSubscription);
    _webGameProvider->OnPluginStarted().Remove(_pluginStarted);
    _commandSubscription = _pluginStarted = 0;
    // Closing twice is harmless: after the game's close this does nothing.
    if (auto active = _webGameProvider->ActiveGame()) {
        active->WebGame->Close();
        _webGameProvider->Unbind();
    }
    TasksExtensions::SafeCancelAndDispose(_recurringAd->_playgamaInterstitialAdCts);
    TasksExtensions::SafeCancelAndDispose(_recurringAd->_playhopInterstitialAdCts);
    _analyticsDirector->CloseGame(_model->bundle);
    _orientationDirector->UseDefaultOrientation();
    _adsDirector->ToggleBannerVisibility(false, {}, {});
    _conductor->CloseIfExist<WebViewGameWindowMediatorUI>();
    TasksExtensions::SafeCancelAndDispose(_cts);
}

}  // namespace hub
