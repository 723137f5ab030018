#pragma once

#include <memory>
#include <optional>

#include "hub/remoteconfig/IRemoteConfigDirector.h"
#include "platform/core/Event.h"
#include "platform/core/IDisposable.h"
#include "platform/di/Deps.h"
#include "platform/sdk/gameanalytics/IGameAnalytics.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace hub {

// Remote configuration from the GameAnalytics library: starts it during boot, waits
// for its remote values (at most the hub setting RemoteConfigReadyTimeoutSeconds,
// after which the defaults stand) and builds the hub's values from them. A remote
// text that does not read as its kind keeps the default, with a warning, so one bad
// value cannot stop every boot. Main thread only.
class GameAnalyticsRemoteConfigDirector final : public IRemoteConfigDirector, public platform::IDisposable {
public:
    using Inject = platform::Deps<platform::IGameAnalytics>;
    using Interfaces = platform::Implements<IRemoteConfigDirector, IInitializableSdk, platform::IDisposable>;

    explicit GameAnalyticsRemoteConfigDirector(std::shared_ptr<platform::IGameAnalytics> sdk);
    ~GameAnalyticsRemoteConfigDirector() override;

    // Null when `token` is cancelled while waiting; RemoteConfig then stays as it was.
    platform::Task<std::shared_ptr<const HubRemoteConfig>> InitializeRemoteConfigAsync(
        platform::CancellationToken token) override;
    std::shared_ptr<const HubRemoteConfig> RemoteConfig() const override;
    // Done when the library reports its start; at once when a start was already
    // requested. The token is not watched: the library's start cannot be withdrawn.
    platform::Task<> InitializeSdkAsync(platform::CancellationToken token) override;
    void Dispose() override;

    // The values from the library's remote texts, each absent or unreadable one at its default.
    std::shared_ptr<HubRemoteConfig> GetRemoteConfigInstance() const;

private:
    struct State {
        std::shared_ptr<platform::IGameAnalytics> sdk;
        std::shared_ptr<const HubRemoteConfig> remoteConfig;
    };

    static platform::Task<std::shared_ptr<const HubRemoteConfig>> Build(std::shared_ptr<State> state,
                                                                        platform::CancellationToken token);
    static std::shared_ptr<HubRemoteConfig> ReadValues(const platform::IGameAnalytics& sdk);
    static platform::Task<> Completion(platform::Task<bool> initialized);
    void OnInitialize(bool flag);
    static void OnUpdateRemoteConfig();
    void Unsubscribe();

    std::optional<platform::TaskCompletionSource<bool>> _tcs;
    std::shared_ptr<State> _state;
    std::optional<platform::Subscription> _initializedSubscription;
    std::optional<platform::Subscription> _updatedSubscription;
};

}  // namespace hub
