#include "platform/sdk/android/SimulatedInstallReferrerPlugin.h"

#include "platform/engine/Time.h"
#include "platform/sdk/android/AndroidJavaException.h"

namespace platform {

SimulatedInstallReferrerPlugin::SimulatedInstallReferrerPlugin() : SimulatedJavaClass(std::string(PluginClassName)) {}

void SimulatedInstallReferrerPlugin::SetBehaviour(Behaviour behaviour) {
    std::lock_guard lock(mutex_);
    behaviour_ = std::move(behaviour);
}

SimulatedInstallReferrerPlugin::Behaviour SimulatedInstallReferrerPlugin::GetBehaviour() const {
    std::lock_guard lock(mutex_);
    return behaviour_;
}

JavaValue SimulatedInstallReferrerPlugin::Construct(const std::vector<JavaValue>&) {
    std::lock_guard lock(mutex_);
    if (behaviour_.constructFailure) throw AndroidJavaException(*behaviour_.constructFailure);
    return AndroidJavaObject(ClassName());
}

JavaValue SimulatedInstallReferrerPlugin::Call(const AndroidJavaObject& object, const std::string& method,
                                               const std::vector<JavaValue>& arguments) {
    std::lock_guard lock(mutex_);
    const bool ready =
        initializedAt_ && Time::RealtimeSinceStartup() - *initializedAt_ >= behaviour_.readyAfterSeconds;
    if (method == "Initialize") {
        if (behaviour_.initializeFailure) throw AndroidJavaException(*behaviour_.initializeFailure);
        initializedAt_ = Time::RealtimeSinceStartup();
        return std::monostate{};
    }
    if (method == "GetReferrerUrl" || method == "IsInitialized") {
        if (behaviour_.checkFailure) throw AndroidJavaException(*behaviour_.checkFailure);
        if (method == "IsInitialized") return ready;
        return ready ? behaviour_.referrer : std::string();
    }
    return SimulatedJavaClass::Call(object, method, arguments);
}

}  // namespace platform
