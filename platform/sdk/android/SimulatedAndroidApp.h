#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/android/SimulatedJavaClass.h"

namespace platform {

// The app as Android shows it to the engine's activity (SimulatedEnginePlayer's
// current activity): its launch intent with extras, its shared preferences and its
// package record in the package manager. Registered under the activity's class and
// the classes of the objects it hands out (Classes()). Thread-safe.
class SimulatedAndroidApp final : public SimulatedJavaClass {
public:
    static constexpr std::string_view IntentClass = "android.content.Intent";
    static constexpr std::string_view BundleClass = "android.os.Bundle";
    static constexpr std::string_view ContextClass = "android.content.Context";
    static constexpr std::string_view PreferencesClass = "android.content.SharedPreferences";
    static constexpr std::string_view PackageManagerClass = "android.content.pm.PackageManager";
    static constexpr std::string_view PackageInfoClass = "android.content.pm.PackageInfo";

    struct Device {
        std::string packageName;
        // The launch intent's extras; absent: an intent without extras.
        std::optional<std::map<std::string, std::string>> intentExtras;
        // Preference files by name, each of key and text.
        std::map<std::string, std::map<std::string, std::string>> sharedPreferences;
        // Milliseconds since the Unix epoch; absent: the package manager does not know the package.
        std::optional<std::int64_t> firstInstallTime;
        std::optional<std::int64_t> lastUpdateTime;
        // Methods (by name, of any of the classes) that raise a Java exception.
        std::set<std::string> failingMethods;
    };

    SimulatedAndroidApp();

    // `app` and a class for each class of the objects it hands out.
    static std::vector<std::shared_ptr<SimulatedJavaClass>> Classes(const std::shared_ptr<SimulatedAndroidApp>& app);

    Device State() const;
    void SetState(Device device);

    JavaValue Call(const AndroidJavaObject& object, const std::string& method,
                   const std::vector<JavaValue>& arguments) override;

private:
    class ObjectClass;

    JavaValue Answer(const std::string& className, std::uint64_t instanceId, const std::string& method,
                     const std::vector<JavaValue>& arguments);
    AndroidJavaObject Make(std::string_view className, std::string note = {});

    mutable std::mutex mutex_;
    Device device_;
    // What each handed-out object stands for (the preference file's name).
    std::map<std::uint64_t, std::string> notes_;
};

}  // namespace platform
