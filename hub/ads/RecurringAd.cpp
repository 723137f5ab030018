#include "hub/ads/RecurringAd.h"

#include <string>
#include <utility>

#include "framework/log/Log.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/remoteconfig/HubRemoteConfig.h"
#include "hub/remoteconfig/IRemoteConfigDirector.h"
#include "hub/core/IAfkDirector.h"
#include "hub/core/TasksExtensions.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Exception.h"
#include "platform/tasks/FrameAwaiters.h"

namespace hub {

namespace {

constexpr int AfkCheckFrames = 10;

void LogCancel(AdPlace place, const std::string& message) {
    if (place == AdPlace::Menu)
        framework::Log::Marked("Ads", "Menu Interstitial loop cancel: " + message, framework::Log::Color::Yellow,
                               nullptr, platform::LogType::Warning);
    else if (place == AdPlace::AfkGlobal)
        framework::Log::Marked("Ads", "Afk Interstitial loop cancel: " + message, framework::Log::Color::Yellow,
                               nullptr, platform::LogType::Warning);
    else
        framework::Log::Warning("Interstitial loop cancel: " + message);
}

// The values of this boot, or the built-in ones before the first boot has read them.
std::shared_ptr<const HubRemoteConfig> CurrentConfig(const IRemoteConfigDirector& director) {
    auto config = director.RemoteConfig();
    return config ? config : std::make_shared<const HubRemoteConfig>();
}

}  // namespace

RecurringAd::RecurringAd(std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector,
                         std::shared_ptr<IAdsDirector> adsDirector, std::shared_ptr<IAfkDirector> afkDirector,
                         std::shared_ptr<IAnalyticsDirector> analyticsDirector)
    : _remoteConfigDirector(std::move(remoteConfigDirector)),
      services_{std::move(adsDirector), std::move(afkDirector), std::move(analyticsDirector)} {}

RecurringAd::~RecurringAd() {
    StopMenuInterstitial();
    StopPlaygamaInterstitial();
    StopPlayhopInterstitial();
    TasksExtensions::SafeCancelAndDispose(_afkInterstitialAdCts);
}

void RecurringAd::StartMenuInterstitial(IAdsDirector::AdInfoAction paid, IAdsDirector::ErrorInfoAction error) {
    const auto config = CurrentConfig(*_remoteConfigDirector);
    StartPlaceLoop(_menuInterstitialAdCts, AdPlace::Menu, config->MenuAdOnEnter.Value, config->MenuAdDelay.Value,
                   std::move(paid), std::move(error));
}

void RecurringAd::StartPlaygamaInterstitial(IAdsDirector::AdInfoAction paid, IAdsDirector::ErrorInfoAction error) {
    const auto config = CurrentConfig(*_remoteConfigDirector);
    StartPlaceLoop(_playgamaInterstitialAdCts, AdPlace::Playgama, config->PlaygamaAdOnEnter.Value,
                   config->PlaygamaAdDelay.Value, std::move(paid), std::move(error));
}

void RecurringAd::StartPlayhopInterstitial(IAdsDirector::AdInfoAction paid, IAdsDirector::ErrorInfoAction error) {
    const auto config = CurrentConfig(*_remoteConfigDirector);
    StartPlaceLoop(_playhopInterstitialAdCts, AdPlace::Playhop, config->PlayhopAdOnEnter.Value,
                   config->PlayhopAdDelay.Value, std::move(paid), std::move(error));
}

void RecurringAd::StartAfkInterstitial(IAdsDirector::AdInfoAction paid, IAdsDirector::ErrorInfoAction error) {
    StopAfkInterstitial();
    _afkInterstitialAdCts.emplace();
    services_.afk->StartTracking();
    AfkLoop(services_, std::move(paid), std::move(error), _afkInterstitialAdCts->Token()).Forget();
}

void RecurringAd::StopMenuInterstitial() { TasksExtensions::SafeCancelAndDispose(_menuInterstitialAdCts); }

void RecurringAd::StopPlaygamaInterstitial() { TasksExtensions::SafeCancelAndDispose(_playgamaInterstitialAdCts); }

void RecurringAd::StopPlayhopInterstitial() { TasksExtensions::SafeCancelAndDispose(_playhopInterstitialAdCts); }

void RecurringAd::StopAfkInterstitial() {
    services_.afk->StopTracking();
    TasksExtensions::SafeCancelAndDispose(_afkInterstitialAdCts);
}

void RecurringAd::StartPlaceLoop(std::optional<platform::CancellationTokenSource>& field, AdPlace place,
                                 bool onEnter, int delaySeconds, IAdsDirector::AdInfoAction paid,
                                 IAdsDirector::ErrorInfoAction error) {
    TasksExtensions::SafeCancelAndDispose(field);
    field.emplace();
    PlaceLoop(services_, place, onEnter, delaySeconds, std::move(paid), std::move(error), field->Token()).Forget();
}

void RecurringAd::AskInterstitial(const Services& services, AdPlace place, const IAdsDirector::AdInfoAction& paid,
                                  const IAdsDirector::ErrorInfoAction& error) {
    services.analytics->HandleAdStartOpening(AnalyticsAction::Clicked, AdType::Interstitial,
                                             std::string(platform::ToString(place)));
    services.ads->ShowInterstitial(paid, error);
}

platform::Task<> RecurringAd::PlaceLoop(Services services, AdPlace place, bool onEnter, int delaySeconds,
                                        IAdsDirector::AdInfoAction paid, IAdsDirector::ErrorInfoAction error,
                                        platform::CancellationToken token) {
    try {
        if (onEnter) {
            while (services.ads->InterstitialDenied()) co_await platform::Yield(token);
            AskInterstitial(services, place, paid, error);
        }
        while (true) {
            co_await platform::Delay(delaySeconds, platform::DelayType::DeltaTime, token);
            while (services.ads->InterstitialDenied()) co_await platform::Yield(token);
            AskInterstitial(services, place, paid, error);
        }
    } catch (const platform::OperationCanceledException& cancel) {
        LogCancel(place, cancel.Message());
    }
}

platform::Task<> RecurringAd::AfkLoop(Services services, IAdsDirector::AdInfoAction paid,
                                      IAdsDirector::ErrorInfoAction error, platform::CancellationToken token) {
    try {
        while (true) {
            token.ThrowIfCancellationRequested();
            if (services.afk->IsAfk() && !services.ads->InterstitialDenied())
                AskInterstitial(services, AdPlace::AfkGlobal, paid, error);
            co_await platform::DelayFrame(AfkCheckFrames, token);
        }
    } catch (const platform::OperationCanceledException& cancel) {
        LogCancel(AdPlace::AfkGlobal, cancel.Message());
    }
}

}  // namespace hub
