/*
 * Runs the detached loops that ask the ads director for interstitials, one cancellation source per
 * loop. Starting a place cancels its old source, makes a new one and launches a coroutine that
 * holds its own copies of the directors and callbacks, so a loop never reads RecurringAd itself.
 * Place loops sleep for a configured delay, wait until the director stops denying, then ask; the
 * idle loop polls every 10 frames instead. Cancelling the source ends a loop through an exception
 * that the loop catches and logs.
 */
#include "hub/ads/RecurringAd.h"

#include "framework/log/Log.h"
#include "hub/core/TasksExtensions.h"
#include "platform/core/Exception.h"
#include "platform/tasks/FrameAwaiters.h"

namespace hub {

namespace {

using framework::Log;

// Shared ownership copied into each coroutine frame: a suspended loop keeps the directors alive
// even after RecurringAd is destroyed.
struct LoopDeps {
    std::shared_ptr<IAdsDirector> ads;
    std::shared_ptr<IAnalyticsDirector> analytics;
    std::shared_ptr<IAfkDirector> afk;
};

struct PlaceSettings {
    bool onEnter = false;
    int delaySeconds = 60;
};

// Read once when a loop starts, so a config that arrives later takes effect at the next start.
// With no director or no config yet, the built-in values of a fresh HubRemoteConfig are used, and
// a place without its own case gets the menu values.
PlaceSettings SettingsFor(AdPlace place, const IRemoteConfigDirector* remote) {
    const auto config = remote ? remote->RemoteConfig() : nullptr;
    const HubRemoteConfig defaults;
    const HubRemoteConfig& values = config ? *config : defaults;
    switch (place) {
        case AdPlace::Playgama: return {values.PlaygamaAdOnEnter.Value, values.PlaygamaAdDelay.Value};
        case AdPlace::Playhop: return {values.PlayhopAdOnEnter.Value, values.PlayhopAdDelay.Value};
        default: return {values.MenuAdOnEnter.Value, values.MenuAdDelay.Value};
    }
}

// The click is reported before the director decides, so an ask that it then refuses is still
// counted in analytics.
void Ask(const LoopDeps& deps, AdPlace place, const RecurringAd::AdInfoAction& paid,
         const RecurringAd::ErrorInfoAction& error) {
    deps.analytics->HandleAdStartOpening(AnalyticsAction::Clicked, AdType::Interstitial, platform::ToString(place));
    deps.ads->ShowInterstitial(paid, error);
}

// Tests before it yields: when nothing is denied it returns without touching the token, which is
// why callers check the token themselves afterwards.
platform::Task<> WaitWhileDenied(const LoopDeps& deps, platform::CancellationToken token) {
    while (deps.ads->InterstitialDenied()) co_await platform::Yield(token);
}

void LogCancel(AdPlace place, const platform::OperationCanceledException& cancel) {
    if (place == AdPlace::Menu)
        Log::Marked("Ads", "Menu Interstitial loop cancel: " + cancel.Message(), Log::Color::Yellow, nullptr,
                    platform::LogType::Warning);
    else
        Log::Warning("Interstitial loop cancel: " + cancel.Message());
}

// Everything is taken by value because the frame outlives the call that started it; references
// would dangle after the first suspension.
platform::Task<> PlaceLoop(LoopDeps deps, AdPlace place, PlaceSettings settings, RecurringAd::AdInfoAction paid,
                           RecurringAd::ErrorInfoAction error, platform::CancellationToken token) {
    try {
        if (settings.onEnter) {
            co_await WaitWhileDenied(deps, token);
            token.ThrowIfCancellationRequested();
            Ask(deps, place, paid, error);
        }
        // The delay runs from the ask, not from the ad's close. With a delay of 60 and a denial
        // lasting 15 s beyond it, the next ask comes after about 75 s, and the following 60 s
        // count from there.
        while (true) {
            co_await platform::Delay(settings.delaySeconds, token);
            // A delay of 0 still lets a frame pass between two asks.
            if (settings.delaySeconds <= 0) co_await platform::Yield(token);
            token.ThrowIfCancellationRequested();
            co_await WaitWhileDenied(deps, token);
            // Nothing is awaited between this check and the ask, so a loop cancelled during the
            // wait does not open one more ad.
            token.ThrowIfCancellationRequested();
            Ask(deps, place, paid, error);
        }
    } catch (const platform::OperationCanceledException& cancel) {
        LogCancel(place, cancel);
    }
}

// Has no interval of its own: while the player stays idle, the spacing between asks comes entirely
// from InterstitialDenied, tested again at each poll.
platform::Task<> AfkLoop(LoopDeps deps, RecurringAd::AdInfoAction paid, RecurringAd::ErrorInfoAction error,
                         platform::CancellationToken token) {
    try {
        while (true) {
            if (deps.afk->IsAfk() && !deps.ads->InterstitialDenied()) Ask(deps, AdPlace::AfkGlobal, paid, error);
            co_await platform::DelayFrame(10, token);
        }
    } catch (const platform::OperationCanceledException& cancel) {
        Log::Marked("Ads", "Afk Interstitial loop cancel: " + cancel.Message(), Log::Color::Yellow, nullptr,
                    platform::LogType::Warning);
    }
}

}  // namespace

RecurringAd::RecurringAd(std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector,
                         std::shared_ptr<IAdsDirector> adsDirector, std::shared_ptr<IAfkDirector> afkDirector,
                         std::shared_ptr<IAnalyticsDirector> analyticsDirector)
    : _remoteConfigDirector(std::move(remoteConfigDirector)),
      _adsDirector(std::move(adsDirector)),
      _afkDirector(std::move(afkDirector)),
      _analyticsDirector(std::move(analyticsDirector)) {}

RecurringAd::~RecurringAd() {
    // Loops outliving their owner would ask for ads nobody stops.
    for (auto* source : {&_menuInterstitialAdCts, &_playgamaInterstitialAdCts, &_playhopInterstitialAdCts,
                         &_afkInterstitialAdCts})
        if (*source && !(*source)->IsCancellationRequested()) (*source)->Cancel();
}

// A second start for the same place replaces the first loop, so asks for one place do not double.
// The source must be emplaced before its token is taken.
void RecurringAd::StartPlaceLoop(std::optional<platform::CancellationTokenSource>& source, AdPlace place,
                                 AdInfoAction paid, ErrorInfoAction error) {
    TasksExtensions::SafeCancelAndDispose(source);
    source.emplace();
    PlaceLoop(LoopDeps{_adsDirector, _analyticsDirector, _afkDirector}, place,
              SettingsFor(place, _remoteConfigDirector.get()), std::move(paid), std::move(error), source->Token())
        .Forget();
}

void RecurringAd::StartMenuInterstitial(AdInfoAction paid, ErrorInfoAction error) {
    StartPlaceLoop(_menuInterstitialAdCts, AdPlace::Menu, std::move(paid), std::move(error));
}

void RecurringAd::StartPlaygamaInterstitial(AdInfoAction paid, ErrorInfoAction error) {
    StartPlaceLoop(_playgamaInterstitialAdCts, AdPlace::Playgama, std::move(paid), std::move(error));
}

void RecurringAd::StartPlayhopInterstitial(AdInfoAction paid, ErrorInfoAction error) {
    StartPlaceLoop(_playhopInterstitialAdCts, AdPlace::Playhop, std::move(paid), std::move(error));
}

void RecurringAd::StartAfkInterstitial(AdInfoAction paid, ErrorInfoAction error) {
    // Has to come before StartTracking, because stopping also turns tracking off and would undo
    // it.
    StopAfkInterstitial();
    _afkInterstitialAdCts.emplace();
    _afkDirector->StartTracking();
    AfkLoop(LoopDeps{_adsDirector, _analyticsDirector, _afkDirector}, std::move(paid), std::move(error),
            _afkInterstitialAdCts->Token())
        .Forget();
}

void RecurringAd::StopMenuInterstitial() { TasksExtensions::SafeCancelAndDispose(_menuInterstitialAdCts); }

void RecurringAd::StopPlaygamaInterstitial() { TasksExtensions::SafeCancelAndDispose(_playgamaInterstitialAdCts); }

void RecurringAd::StopPlayhopInterstitial() { TasksExtensions::SafeCancelAndDispose(_playhopInterstitialAdCts); }

void RecurringAd::StopAfkInterstitial() {
    _afkDirector->StopTracking();
    TasksExtensions::SafeCancelAndDispose(_afkInterstitialAdCts);
}

}  // namespace hub
