#include "hub/hosting/NativeGameEventHandler.h"

#include <utility>

#include "bridge/AnalyticsEventData.h"
#include "bridge/KeyValueContainer.h"
#include "bridge/ResultContext.h"
#include "hub/hosting/UnsupportedAnalyticsEventData.h"
#include "hub/hosting/UnsupportedGameHubCommand.h"
#include "hub/core/TasksExtensions.h"
#include "platform/core/Exception.h"
#include "platform/engine/PlayerPrefs.h"

namespace hub {

using Quorvane::GameHubCommand;
using Quorvane::ResultContext;

namespace {

using TextContainer = Quorvane::KeyValueContainer<std::string, std::string>;

TextContainer ReadContainer(const std::optional<std::string>& values) {
    auto container = TextContainer::FromJson(values.value_or(std::string()));
    if (!container) throw platform::ArgumentNullException("data", "Null KeyValue container");
    return std::move(*container);
}

void Answer(IWebGame& webGame, GameHubCommand command, ResultContext result) {
    webGame.SendToGame(command, platform::ToString(result));
}

}  // namespace

NativeGameEventHandler::NativeGameEventHandler(std::shared_ptr<IWebGame> webGame,
                                               std::shared_ptr<IAdsDirector> adsDirector,
                                               std::shared_ptr<IAnalyticsDirector> analyticsDirector,
                                               std::shared_ptr<const GamePreviewModel> model)
    : _analyticsDirector(std::move(analyticsDirector)),
      _adsDirector(std::move(adsDirector)),
      _model(std::move(model)),
      _webGame(std::move(webGame)) {
    if (!_webGame) throw platform::ArgumentNullException("webGame");
    if (!_adsDirector) throw platform::ArgumentNullException("adsDirector");
    if (!_analyticsDirector) throw platform::ArgumentNullException("analyticsDirector");
    if (!_model) throw platform::ArgumentNullException("model");
}

void NativeGameEventHandler::ProcessOnReceiveEvent(GameHubCommand gameHubCommand,
                                                   const std::optional<std::string>& values) {
    switch (gameHubCommand) {
        case GameHubCommand::Unknown:
        case GameHubCommand::SystemInitialize:
        case GameHubCommand::CloseGame:
        case GameHubCommand::ShowBannerAd:
            return;
        case GameHubCommand::SaveValue:
            SaveValue(values);
            return;
        case GameHubCommand::LoadSavableValue:
            LoadSavableValue(values);
            return;
        case GameHubCommand::ShowInterstitialAd:
            ShowInterstitialAd();
            return;
        case GameHubCommand::ShowRewardedAd:
            ShowRewardedAd();
            return;
        case GameHubCommand::Analytics:
            Analytics(values);
            return;
        case GameHubCommand::Ping:
            _webGame->SendToGame(GameHubCommand::Ping, "Pong");
            return;
        case GameHubCommand::ThrowExceptionDetected:
        case GameHubCommand::PurchaseExternalProduct:
            break;
    }
    throw UnsupportedGameHubCommand(platform::ToString(gameHubCommand));
}

// The game's saved values reach the disk when the game closes.
void NativeGameEventHandler::Dispose() {
    TasksExtensions::SafeCancelAndDispose(&_cts);
    platform::PlayerPrefs::SaveIfChanged();
}

void NativeGameEventHandler::SaveValue(const std::optional<std::string>& values) const {
    const auto container = ReadContainer(values);
    platform::PlayerPrefs::SetString(SaveKey(container.key), container.value);
}

void NativeGameEventHandler::LoadSavableValue(const std::optional<std::string>& values) const {
    const auto container = ReadContainer(values);
    _webGame->SendToGame(GameHubCommand::LoadSavableValue,
                         platform::PlayerPrefs::GetString(SaveKey(container.key), container.value));
}

void NativeGameEventHandler::ShowInterstitialAd() const {
    if (!_adsDirector->InterstitialDenied()) {
        _analyticsDirector->HandleAdStartOpening(AnalyticsAction::Clicked, AdType::Interstitial,
                                                 _model->bundle);
    }
    // The callbacks may come after this handler is gone: they hold what they use.
    _adsDirector->ShowInterstitial(
        [webGame = _webGame, analytics = _analyticsDirector, bundle = _model->bundle,
         version = VersionText()](AdInfo adInfo) {
            analytics->ShowAdResult(AnalyticsAction::Show, AdType::Interstitial, AdPlace::SdkGame,
                                    bundle, version, std::move(adInfo), ErrorInfo{});
            Answer(*webGame, GameHubCommand::ShowInterstitialAd, ResultContext::Success);
        },
        [webGame = _webGame, analytics = _analyticsDirector, bundle = _model->bundle,
         version = VersionText()](ErrorInfo error) {
            analytics->ShowAdResult(AnalyticsAction::FailedShow, AdType::Interstitial,
                                    AdPlace::SdkGame, bundle, version, AdInfo{}, std::move(error));
            Answer(*webGame, GameHubCommand::ShowInterstitialAd, ResultContext::Failed);
        });
}

void NativeGameEventHandler::ShowRewardedAd() const {
    _analyticsDirector->HandleAdStartOpening(AnalyticsAction::Clicked, AdType::RewardedVideo,
                                             _model->bundle);
    _adsDirector->ShowRewardedAd(
        [webGame = _webGame] { Answer(*webGame, GameHubCommand::ShowRewardedAd, ResultContext::Started); },
        [webGame = _webGame, analytics = _analyticsDirector, bundle = _model->bundle,
         version = VersionText()](AdInfo adInfo) {
            analytics->ShowAdResult(AnalyticsAction::Show, AdType::RewardedVideo, AdPlace::SdkGame,
                                    bundle, version, std::move(adInfo), ErrorInfo{});
            Answer(*webGame, GameHubCommand::ShowRewardedAd, ResultContext::Success);
        },
        [webGame = _webGame] { Answer(*webGame, GameHubCommand::ShowRewardedAd, ResultContext::Failed); });
}

void NativeGameEventHandler::Analytics(const std::optional<std::string>& values) const {
    if (!values || values->empty() || !Quorvane::ReadAnalyticsRecord(*values)) {
        throw UnsupportedAnalyticsEventData("Unsupported analytics json: " + values.value_or(std::string()));
    }
    _analyticsDirector->FpsReport(*values, _model->bundle, VersionText());
}

std::string NativeGameEventHandler::SaveKey(const std::string& key) const {
    return _model->bundle + "_" + key;
}

std::string NativeGameEventHandler::VersionText() const {
    return _model->Version ? _model->Version->ToString() : std::string();
}

}  // namespace hub
