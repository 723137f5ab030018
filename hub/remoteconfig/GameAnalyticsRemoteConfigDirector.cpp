#include "hub/remoteconfig/GameAnalyticsRemoteConfigDirector.h"

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "hub/core/HubSettings.h"
#include "platform/core/DotNetText.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/tasks/FrameAwaiters.h"

namespace hub {

using framework::Log;

GameAnalyticsRemoteConfigDirector::GameAnalyticsRemoteConfigDirector(std::shared_ptr<platform::IGameAnalytics> sdk)
    : _state(std::make_shared<State>()) {
    if (!sdk) throw platform::ArgumentNullException("sdk");
    _state->sdk = std::move(sdk);
}

GameAnalyticsRemoteConfigDirector::~GameAnalyticsRemoteConfigDirector() { Unsubscribe(); }

std::shared_ptr<const HubRemoteConfig> GameAnalyticsRemoteConfigDirector::RemoteConfig() const {
    return _state->remoteConfig;
}

platform::Task<> GameAnalyticsRemoteConfigDirector::InitializeSdkAsync(platform::CancellationToken) {
    platform::IGameAnalytics& sdk = *_state->sdk;
    if (sdk.IsInitializeRequested()) return platform::Task<>::CompletedTask();
    _tcs.emplace();
    const platform::Task<bool> initialized = _tcs->GetTask();
    Unsubscribe();
    _initializedSubscription = sdk.OnInitialized().Add([this](bool flag) { OnInitialize(flag); });
    _updatedSubscription = sdk.OnRemoteConfigsUpdated().Add([] { OnUpdateRemoteConfig(); });
    sdk.SetEnabledInfoLog(false);
    if (!platform::Application::IsEditor()) sdk.SubscribeMaxImpressions();
    sdk.Initialize();
    return Completion(initialized);
}

platform::Task<> GameAnalyticsRemoteConfigDirector::Completion(platform::Task<bool> initialized) {
    co_await initialized;
}

void GameAnalyticsRemoteConfigDirector::OnInitialize(bool flag) {
    if (_tcs) _tcs->TrySetResult(flag);
}

void GameAnalyticsRemoteConfigDirector::OnUpdateRemoteConfig() { Log::Write("[HubEvent] Remote Config Update Event!"); }

platform::Task<std::shared_ptr<const HubRemoteConfig>> GameAnalyticsRemoteConfigDirector::InitializeRemoteConfigAsync(
    platform::CancellationToken token) {
    return Build(_state, std::move(token));
}

platform::Task<std::shared_ptr<const HubRemoteConfig>> GameAnalyticsRemoteConfigDirector::Build(
    std::shared_ptr<State> state, platform::CancellationToken token) {
    const double limit = HubSettings::Current().RemoteConfigReadyTimeoutSeconds();
    const double start = platform::Time::RealtimeSinceStartup();
    bool ready = true;
    while (!platform::Application::IsEditor() && !state->sdk->IsRemoteConfigsReady()) {
        if (token.IsCancellationRequested()) co_return nullptr;
        if (platform::Time::RealtimeSinceStartup() - start >= limit) {
            Log::Warning(fmt::format("[RemoteConfig] Remote configuration not ready after {} s; defaults used",
                                     platform::FloatText(limit)));
            ready = false;
            break;
        }
        co_await platform::Yield();
    }
    if (token.IsCancellationRequested()) co_return nullptr;
    std::shared_ptr<const HubRemoteConfig> config =
        ready ? ReadValues(*state->sdk) : std::make_shared<HubRemoteConfig>();
    state->remoteConfig = config;
    Log::Marked("Remote Config", fmt::format("{}: {}", platform::Application::PlatformName, config->ToString()),
                Log::Color::Beige);
    co_return config;
}

std::shared_ptr<HubRemoteConfig> GameAnalyticsRemoteConfigDirector::GetRemoteConfigInstance() const {
    return ReadValues(*_state->sdk);
}

std::shared_ptr<HubRemoteConfig> GameAnalyticsRemoteConfigDirector::ReadValues(const platform::IGameAnalytics& sdk) {
    auto config = std::make_shared<HubRemoteConfig>();
    for (IRemoteValue* value : config->GetRemoteValues()) {
        const std::string& key = value->Key();
        const std::optional<std::string> text = sdk.GetRemoteConfigsValueAsString(key);
        const bool empty = !text || text->empty();
        if (key == "is_ad_enabled")
            Log::Write(fmt::format("[RemoteConfig] Key: {}, GA Raw Value: '{}', Is Empty: {}", key,
                                   text.value_or(""), platform::BoolText(empty)));
        if (empty && !platform::Application::IsEditor()) Log::Warning("Null GA Remote Value: " + key);
        if (empty) continue;
        try {
            value->Parse(*text);
        } catch (const platform::FormatException& error) {
            Log::Warning("[RemoteConfig] Malformed value for " + key + ": '" + *text + "' (" + error.Message() +
                         "); default kept");
            continue;
        }
        if (key == "is_ad_enabled")
            Log::Write("[RemoteConfig] After parsing - Key: " + key + ", Successfully parsed from '" + *text + "'");
    }
    return config;
}

void GameAnalyticsRemoteConfigDirector::Dispose() { Unsubscribe(); }

void GameAnalyticsRemoteConfigDirector::Unsubscribe() {
    if (_initializedSubscription) _state->sdk->OnInitialized().Remove(*_initializedSubscription);
    if (_updatedSubscription) _state->sdk->OnRemoteConfigsUpdated().Remove(*_updatedSubscription);
    _initializedSubscription.reset();
    _updatedSubscription.reset();
}

}  // namespace hub
