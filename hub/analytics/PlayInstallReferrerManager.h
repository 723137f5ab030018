#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/sdk/android/IMessageReceiver.h"
#include "platform/sdk/android/JavaObjectRef.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

namespace hub {

// How the app was installed: the app store's install referrer, read once per run
// through the install-referrer plugin and classified as paid traffic or not. Only
// the store's answer is trusted: a referrer in the launch intent or in the app's
// preferences can be put there by another app, so neither is read. One manager per
// run (Instance), on an object kept across scene loads. Main thread only.
class PlayInstallReferrerManager final : public platform::Component, public platform::IMessageReceiver {
public:
    static constexpr std::string_view ObjectName = "PlayInstallReferrerManager";
    static constexpr std::string_view Organic = "organic";
    static constexpr std::string_view PluginClassName = "com.quorvane.installreferrer.InstallReferrerPlugin";
    // How long the plugin has to obtain the store's answer.
    static constexpr double PluginCheckDelaySeconds = 2.0;

    static PlayInstallReferrerManager* Instance();

    PlayInstallReferrerManager() = default;
    // Everything here is found at run time: a clone asks the plugin on its own.
    PlayInstallReferrerManager(const PlayInstallReferrerManager& other)
        : Component(other), IMessageReceiver(other) {}

    // Raised with every value set.
    platform::Event<const std::string&>& OnReferrerReceived() { return _onReferrerReceived; }
    const std::string& ReferrerUrl() const { return _referrerUrl; }
    bool IsInitialized() const { return _isInitialized; }
    bool HasReferrer() const { return IsPaid(_referrerUrl); }
    bool IsPaidTraffic() const { return IsPaid(_referrerUrl); }

    // The referrer, "organic" for an empty one.
    void SetReferrerUrl(const std::string& url);
    // "organic" after the plugin could not reach the store.
    void OnReferrerConnectionFailed();

    // Non-empty, not "organic" and without "utm_medium=organic" (exact, case-sensitive).
    static bool IsPaid(std::string_view referrer);

    // The plugin may report back by message: "SetReferrerUrl" or "OnReferrerConnectionFailed".
    bool ReceiveMessage(std::string_view methodName, const std::string& message) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ResolveReferrer();
    static platform::Task<> CheckPluginLater(std::weak_ptr<platform::Component> self,
                                             platform::CancellationToken token);
    void CheckPlugin();

    std::string _referrerUrl{Organic};
    bool _isInitialized = false;
    platform::Event<const std::string&> _onReferrerReceived;
    std::optional<platform::JavaObjectRef> _installReferrerPlugin;
    platform::CancellationTokenSource _lifetime;
};

}  // namespace hub
