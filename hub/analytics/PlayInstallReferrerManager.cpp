/*
 * Finds out which referrer led to the install and publishes it to listeners. The first live object
 * becomes the shared instance, starts a Java plugin and asks it for the result after a delay;
 * messages delivered by method name can supply the result earlier. Where no referrer can be had,
 * the delayed check and the connection failure handler settle on the organic value. The stored
 * text and the initialized flag are set before listeners are called, so a listener that reads the
 * manager sees the final state.
 */
#include "hub/analytics/PlayInstallReferrerManager.h"

#include <exception>

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "platform/core/DotNetText.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/android/AndroidJavaClass.h"
#include "platform/tasks/FrameAwaiters.h"

namespace hub {

using framework::Log;

namespace {

// Returns a reference to the pointer so that Awake and OnDestroy can assign through it. The
// pointer does not own the object.
PlayInstallReferrerManager*& LiveInstance() {
    static PlayInstallReferrerManager* instance = nullptr;
    return instance;
}

// The exact opposite of IsPaid, so the two must change together. A referrer with "utm_medium=cpc"
// is paid, while an empty one or one containing "utm_medium=organic" is organic; the match is
// case-sensitive.
bool IsOrganic(std::string_view referrer) {
    return referrer.empty() || referrer == PlayInstallReferrerManager::Organic ||
           referrer.find("utm_medium=organic") != std::string_view::npos;
}

}  // namespace

PlayInstallReferrerManager* PlayInstallReferrerManager::Instance() { return LiveInstance(); }

bool PlayInstallReferrerManager::IsPaid(std::string_view referrer) {
    return !referrer.empty() && referrer != Organic && referrer.find("utm_medium=organic") == std::string_view::npos;
}

void PlayInstallReferrerManager::Awake() {
    // A second manager, for example from a reloaded scene, destroys itself and leaves the first
    // one's referrer and listeners alone.
    if (LiveInstance() != nullptr && LiveInstance() != this) {
        platform::SceneObject::Destroy(Object());
        return;
    }
    LiveInstance() = this;
    platform::SceneObject::DontDestroyOnLoad(Object());
    ResolveReferrer();
}

void PlayInstallReferrerManager::OnDestroy() {
    _lifetime.Cancel();
    // A duplicate being destroyed must not clear the pointer to the surviving instance.
    if (LiveInstance() == this) LiveInstance() = nullptr;
}

void PlayInstallReferrerManager::ResolveReferrer() {
    try {
        const platform::AndroidJavaClass player{std::string(platform::EnginePlayerClassName)};
        const platform::JavaObjectRef activity(
            player.GetStatic<platform::AndroidJavaObject>(std::string(platform::CurrentActivityField)));
        try {
            _installReferrerPlugin.emplace(platform::JavaObjectRef::New(std::string(PluginClassName)));
            _installReferrerPlugin->Call("Initialize", activity.Object());
        } catch (const std::exception& error) {
            _installReferrerPlugin.reset();
            Log::Warning(std::string("[PlayInstallReferrer] Custom plugin failed: ") + error.what());
            return;
        }
        // The pending check holds only a weak reference, so it does not keep the component alive
        // during the delay.
        CheckPluginLater(weak_from_this(), _lifetime.Token()).Forget();
    } catch (const std::exception& error) {
        Log::Error(std::string("[PlayInstallReferrer] Error initializing: ") + error.what());
        _referrerUrl = Organic;
        _isInitialized = true;
        _onReferrerReceived.Raise(_referrerUrl);
    }
}

platform::Task<> PlayInstallReferrerManager::CheckPluginLater(std::weak_ptr<platform::Component> self,
                                                              platform::CancellationToken token) {
    co_await platform::Delay(PluginCheckDelaySeconds, platform::DelayType::DeltaTime, token);
    // The component may have been destroyed during the wait, so it is locked and the token checked
    // before use. The cast below relies on ResolveReferrer passing its own object.
    const auto alive = self.lock();
    if (!alive || token.IsCancellationRequested()) co_return;
    static_cast<PlayInstallReferrerManager&>(*alive).CheckPlugin();
}

void PlayInstallReferrerManager::CheckPlugin() {
    if (_installReferrerPlugin) {
        try {
            const auto referrer = _installReferrerPlugin->Call<platform::JavaValue>("GetReferrerUrl");
            const bool initialized = _installReferrerPlugin->Call<bool>("IsInitialized");
            // The plugin's answer may be something other than text, which gives a null pointer
            // here and leads to the fallback.
            const auto* text = std::get_if<std::string>(&referrer);
            if (initialized && text != nullptr && !text->empty()) {
                SetReferrerUrl(*text);
                return;
            }
        } catch (const std::exception& error) {
            Log::Warning(std::string("[PlayInstallReferrer] Error checking plugin result: ") + error.what());
        }
    }
    // A referrer that already arrived by message is kept; organic fills in only when nothing has
    // been settled.
    if (!_isInitialized) SetReferrerUrl(std::string(Organic));
}

// Can run more than once, by message and again from the delayed check, and each run raises the
// event, so listeners must accept repeats.
void PlayInstallReferrerManager::SetReferrerUrl(const std::string& url) {
    _referrerUrl = url.empty() ? std::string(Organic) : url;
    _isInitialized = true;
    // A copy, so a listener that causes another referrer to be set does not change the value being
    // raised and logged here.
    const std::string value = _referrerUrl;
    _onReferrerReceived.Raise(value);
    Log::Write("[PlayInstallReferrer] Referrer URL received: " + value);
    Log::Write(fmt::format("[PlayInstallReferrer] Classification - IsPaidTraffic: {}, HasReferrer: {}, IsOrganic: {}",
                           platform::BoolText(IsPaid(value)), platform::BoolText(IsPaid(value)),
                           platform::BoolText(IsOrganic(value))));
}

void PlayInstallReferrerManager::OnReferrerConnectionFailed() {
    _referrerUrl = Organic;
    _isInitialized = true;
    _onReferrerReceived.Raise(_referrerUrl);
    Log::Warning("[PlayInstallReferrer] Connection failed, using organic");
}

// Names must match exactly; false tells the caller that the message was not handled. An empty
// SetReferrerUrl message still counts as handled and stores the organic value.
bool PlayInstallReferrerManager::ReceiveMessage(std::string_view methodName, const std::string& message) {
    if (methodName == "SetReferrerUrl") {
        SetReferrerUrl(message);
        return true;
    }
    if (methodName == "OnReferrerConnectionFailed") {
        OnReferrerConnectionFailed();
        return true;
    }
    return false;
}

}  // namespace hub
