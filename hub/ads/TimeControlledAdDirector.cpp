/*
 * Decides whether an ad may open now and passes allowed requests to the provider. An interstitial
 * runs as a detached coroutine through the remote config wait, the install gate and the break
 * clock; a rewarded ad meets only the clock, and banners meet neither. Provider callbacks restart
 * the clock before they answer the caller. Those that use the director hold a raw pointer to it,
 * so they first check the life token, which the destructor cancels.
 */
#include "hub/ads/TimeControlledAdDirector.h"

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "hub/ads/AdMobAdsProvider.h"
#include "hub/ads/AdsSettings.h"
#include "platform/core/DotNetText.h"
#include "platform/engine/Time.h"
#include "platform/sdk/admob/MobileAds.h"
#include "platform/tasks/FrameAwaiters.h"

namespace hub {

namespace {

using framework::Log;

constexpr double RemoteConfigWaitSeconds = 10.0;

std::shared_ptr<IAdsProvider> MakeAdMob() {
    const AdsSettings settings = AdsSettings::Load();
    const auto network = platform::admob::MobileAds::Instance(settings.SimulatedNetworkFile);
    return std::make_shared<AdMobAdsProvider>(network, network, settings.AdMob);
}

void Refuse(const IAdsDirector::ErrorInfoAction& error, const char* why) {
    if (error) error(ErrorInfo{std::string(why)});
}

}  // namespace

// One interstitial request: waits for the remote values (at most 10 s of game
// time), then the gate, the break and the show.
struct InterstitialRequest {
    static platform::Task<> Run(TimeControlledAdDirector* director, IAdsDirector::AdInfoAction paid,
                                IAdsDirector::ErrorInfoAction error, platform::CancellationToken life) {
        if (!director->IsRemoteConfigReady()) {
            Log::Write("[AD_DEBUG] Waiting for remote config to initialize...");
            const double start = platform::Time::Seconds();
            // Gives up on the first frame at least 10 s after the start: begun at 5.0, it goes on
            // at 15.0 or later. The yield takes the life token because the loop reads the raw
            // director pointer again when it resumes. After a timeout the request still proceeds,
            // and AdsAllowed answers true while there is no config.
            while (!director->IsRemoteConfigReady() &&
                   platform::Time::Seconds() - start < RemoteConfigWaitSeconds) {
                co_await platform::Yield(life);
            }
            if (director->IsRemoteConfigReady())
                Log::Write("[AD_DEBUG] Remote config initialized successfully.");
            else
                Log::Warning("[AD_DEBUG] Remote config initialization timeout. Using default values.");
        }
        TimeControlledAd& clock = *director->_timeControlled;
        Log::Write(fmt::format("InterstitialAd: IsBreakTime={}; breakTime={}; left={}",
                               platform::BoolText(clock.IsBreakTime()), platform::FloatText(clock.AdDelay()),
                               platform::FloatText(clock.Left2Access())));
        // A refusal by the gate or the break leaves the clock untouched, so refused asks do not
        // push the next allowed ad further away.
        if (!director->AdsAllowed()) {
            const auto url = director->_gate.referrerUrl ? director->_gate.referrerUrl() : std::nullopt;
            Log::Write(
                "[AD_RESULT] Interstitial ads are disabled via remote config (is_ad_enabled = false) for fresh "
                "organic traffic. Referrer: " +
                (url && !url->empty() ? *url : std::string("unknown")));
            Refuse(error, "Interstitial refused: ads are off for fresh organic installs");
            co_return;
        }
        if (clock.IsBreakTime()) {
            Refuse(error, "Interstitial refused: break time");
            co_return;
        }
        // The break starts at the ask, before the provider answers, so with a delay of 60 a second
        // request 5 s later is refused even if the first ad is still open.
        clock.SnapshotView();
        // A close without a paid event still answers the caller, as failed.
        const auto wasPaid = std::make_shared<bool>(false);
        // The three callbacks share one flag through the pointer; a plain bool captured by value
        // would give each its own copy. Paid and then closed answers the caller once, through
        // paid; closed with no payment before it answers through error.
        director->_adsProvider->ShowInterstitial(
            [director, wasPaid, error, life] {
                if (life.IsCancellationRequested()) return;
                director->_timeControlled->SnapshotView();
                if (!*wasPaid) Refuse(error, "Interstitial closed without a paid event");
            },
            [director, wasPaid, paid, life](AdInfo info) {
                if (life.IsCancellationRequested()) return;
                *wasPaid = true;
                // Only a paid event counts as a view, which moves later breaks to the regular
                // delay.
                director->_timeControlled->MarkViewAd();
                if (paid) paid(std::move(info));
            },
            [director, wasPaid, error, life](ErrorInfo failure) {
                if (life.IsCancellationRequested()) return;
                *wasPaid = true;
                // With the flag already set, a close that follows this failure restarts the clock
                // but does not report a second error.
                director->_timeControlled->SnapshotView();
                if (error) error(std::move(failure));
            });
    }
};

TimeControlledAdDirector::TimeControlledAdDirector(std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector,
                                                   std::shared_ptr<ISessionDirector> sessionDirector)
    : TimeControlledAdDirector(MakeAdMob(), InterstitialGate::FromInstallAttribution(),
                               std::move(remoteConfigDirector), std::move(sessionDirector)) {}

// The clock gets a copy of remoteConfigDirector and the member then takes the original by move.
// Members are initialised in declaration order, so _timeControlled must be declared before
// _remoteConfigDirector, or the clock would receive a null pointer.
TimeControlledAdDirector::TimeControlledAdDirector(std::shared_ptr<IAdsProvider> adsProvider, InterstitialGate gate,
                                                   std::shared_ptr<IRemoteConfigDirector> remoteConfigDirector,
                                                   std::shared_ptr<ISessionDirector> sessionDirector)
    : _adsProvider(std::move(adsProvider)),
      _timeControlled(std::make_unique<TimeControlledAd>(std::move(sessionDirector), remoteConfigDirector)),
      _remoteConfigDirector(std::move(remoteConfigDirector)),
      _gate(std::move(gate)) {}

// Cancelled before the members are destroyed, so a provider callback that comes during or after
// destruction returns without touching them.
TimeControlledAdDirector::~TimeControlledAdDirector() { _life.Cancel(); }

// The gate counts too: the recurring loops wait instead of asking every few frames
// for an ad that would be refused (and reported as a failed show) each time.
bool TimeControlledAdDirector::InterstitialDenied() const { return _timeControlled->IsBreakTime() || !AdsAllowed(); }

// Covers the break only: it can be 0 while InterstitialDenied is still true because of the gate.
float TimeControlledAdDirector::BlockTime() const { return _timeControlled->Left2Access(); }

// Ads are withheld only when the config turns them off, no paid referrer is known and the install
// is recent. With ads off and no referrer, an install 20 minutes old is refused and one 2 hours
// old is allowed. An empty hasPaidReferrer counts as not paid, an empty installedMoreThanOneHour
// as old enough.
bool TimeControlledAdDirector::AdsAllowed() const {
    const auto config = _remoteConfigDirector ? _remoteConfigDirector->RemoteConfig() : nullptr;
    if (!config || config->IsAdEnabled.Value) return true;
    if (_gate.hasPaidReferrer && _gate.hasPaidReferrer()) return true;
    return !_gate.installedMoreThanOneHour || _gate.installedMoreThanOneHour();
}

void TimeControlledAdDirector::ShowInterstitial(AdInfoAction interstitialPaidEvent,
                                                ErrorInfoAction interstitialError) {
    InterstitialRequest::Run(this, std::move(interstitialPaidEvent), std::move(interstitialError), _life.Token())
        .Forget();
}

// Neither waits for the remote config nor consults AdsAllowed, so rewarded ads stay available to
// installs whose interstitials are gated.
void TimeControlledAdDirector::ShowRewardedAd(Action onAdStarted, AdInfoAction onAdWatched,
                                              Action onAdDisplayFailed) {
    Log::Write(fmt::format("RewardedAd: IsBreakTime={}; breakTime={}; left={}",
                           platform::BoolText(_timeControlled->IsBreakTime()),
                           platform::FloatText(_timeControlled->AdDelay()),
                           platform::FloatText(_timeControlled->Left2Access())));
    if (_timeControlled->IsBreakTime()) {
        // Answered, so a game asking for a reward is never left waiting.
        if (onAdDisplayFailed) onAdDisplayFailed();
        return;
    }
    _timeControlled->SnapshotView();
    const auto life = _life.Token();
    _adsProvider->ShowRewardedAd(
        std::move(onAdStarted),
        [this, life] {
            // Finishing only restarts the break; the caller hears of the reward through the
            // watched callback below.
            if (!life.IsCancellationRequested()) _timeControlled->SnapshotView();
        },
        [this, life, watched = std::move(onAdWatched)](AdInfo info) {
            if (life.IsCancellationRequested()) return;
            _timeControlled->MarkViewAd();
            if (watched) watched(std::move(info));
        },
        [this, life, failed = std::move(onAdDisplayFailed)] {
            if (life.IsCancellationRequested()) return;
            _timeControlled->SnapshotView();
            if (failed) failed();
        });
}

void TimeControlledAdDirector::ToggleBannerVisibility(bool value, AdInfoAction interstitialPaidEvent,
                                                      ErrorInfoAction interstitialError) {
    if (value)
        _adsProvider->ShowBanner(std::move(interstitialPaidEvent), std::move(interstitialError));
    else
        _adsProvider->HideBanner();
}

platform::Task<> TimeControlledAdDirector::InitializeSdkAsync(platform::CancellationToken token) {
    // Copied into the frame before suspending, since the director may be gone on resume. The delay
    // follows only the caller's token, so the director's own life is checked separately before
    // _adsProvider is used.
    const auto life = _life.Token();
    co_await platform::DelayFrame(3, token);
    if (life.IsCancellationRequested()) co_return;
    _adsProvider->Initialize();
}

void TimeControlledAdDirector::MarkRemoteConfigInitialized() {
    // Only the flag changes here; AdsAllowed fetches the config afresh at each call.
    _isRemoteConfigInitialized = true;
    Log::Write("[TimeControlledAdDirector] Remote config marked as initialized");
}

}  // namespace hub
