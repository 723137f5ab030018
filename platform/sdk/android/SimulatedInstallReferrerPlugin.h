#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/android/SimulatedJavaClass.h"

namespace platform {

// The makers' install-referrer plugin: made without arguments, "Initialize(activity)"
// asks the store for the referrer, "GetReferrerUrl" and "IsInitialized" read the
// answer. The store answers `ReadyAfterSeconds` of real time after Initialize.
// Thread-safe.
class SimulatedInstallReferrerPlugin final : public SimulatedJavaClass {
public:
    static constexpr std::string_view PluginClassName = "com.quorvane.installreferrer.InstallReferrerPlugin";

    struct Behaviour {
        // The store's referrer; the empty text when it has none.
        std::string referrer = "utm_source=google-play&utm_medium=organic";
        double readyAfterSeconds = 0.5;
        // Java exceptions with these messages, when present.
        std::optional<std::string> constructFailure;
        std::optional<std::string> initializeFailure;
        std::optional<std::string> checkFailure;
    };

    SimulatedInstallReferrerPlugin();

    void SetBehaviour(Behaviour behaviour);
    Behaviour GetBehaviour() const;

    JavaValue Construct(const std::vector<JavaValue>& arguments) override;
    JavaValue Call(const AndroidJavaObject& object, const std::string& method,
                   const std::vector<JavaValue>& arguments) override;

private:
    mutable std::mutex mutex_;
    Behaviour behaviour_;
    // Real time of the last Initialize.
    std::optional<double> initializedAt_;
};

}  // namespace platform
