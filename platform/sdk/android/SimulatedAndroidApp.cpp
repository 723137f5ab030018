#include "platform/sdk/android/SimulatedAndroidApp.h"

#include <variant>

#include "platform/engine/Application.h"
#include "platform/sdk/android/AndroidJavaException.h"
#include "platform/sdk/android/SimulatedEnginePlayer.h"

namespace platform {

namespace {

std::string TextArgument(const std::vector<JavaValue>& arguments, std::size_t index) {
    if (index < arguments.size())
        if (const auto* text = std::get_if<std::string>(&arguments[index])) return *text;
    throw AndroidJavaException("java.lang.IllegalArgumentException: a text argument is expected");
}

}  // namespace

// The class of an object the app hands out; its calls are answered by the app.
class SimulatedAndroidApp::ObjectClass final : public SimulatedJavaClass {
public:
    ObjectClass(std::string_view className, std::shared_ptr<SimulatedAndroidApp> app)
        : SimulatedJavaClass(std::string(className)), app_(std::move(app)) {}

    JavaValue Call(const AndroidJavaObject& object, const std::string& method,
                   const std::vector<JavaValue>& arguments) override {
        return app_->Answer(ClassName(), object.InstanceId(), method, arguments);
    }

    JavaValue Get(const AndroidJavaObject& object, const std::string& field) override {
        return app_->Answer(ClassName(), object.InstanceId(), "." + field, {});
    }

private:
    std::shared_ptr<SimulatedAndroidApp> app_;
};

SimulatedAndroidApp::SimulatedAndroidApp() : SimulatedJavaClass(std::string(SimulatedEnginePlayer::ActivityClassName)) {
    device_.packageName = std::string(Application::DefaultIdentifier);
}

std::vector<std::shared_ptr<SimulatedJavaClass>> SimulatedAndroidApp::Classes(
    const std::shared_ptr<SimulatedAndroidApp>& app) {
    std::vector<std::shared_ptr<SimulatedJavaClass>> classes{app};
    for (std::string_view name :
         {IntentClass, BundleClass, ContextClass, PreferencesClass, PackageManagerClass, PackageInfoClass})
        classes.push_back(std::make_shared<ObjectClass>(name, app));
    return classes;
}

SimulatedAndroidApp::Device SimulatedAndroidApp::State() const {
    std::lock_guard lock(mutex_);
    return device_;
}

void SimulatedAndroidApp::SetState(Device device) {
    std::lock_guard lock(mutex_);
    device_ = std::move(device);
}

JavaValue SimulatedAndroidApp::Call(const AndroidJavaObject& object, const std::string& method,
                                    const std::vector<JavaValue>& arguments) {
    return Answer(ClassName(), object.InstanceId(), method, arguments);
}

AndroidJavaObject SimulatedAndroidApp::Make(std::string_view className, std::string note) {
    AndroidJavaObject object{std::string(className)};
    notes_[object.InstanceId()] = std::move(note);
    return object;
}

JavaValue SimulatedAndroidApp::Answer(const std::string& className, std::uint64_t instanceId,
                                      const std::string& method, const std::vector<JavaValue>& arguments) {
    std::lock_guard lock(mutex_);
    if (device_.failingMethods.contains(method))
        throw AndroidJavaException("java.lang.RuntimeException: " + method + " failed");
    if (className == ClassName()) {
        if (method == "getIntent") return Make(IntentClass);
        if (method == "getApplicationContext") return Make(ContextClass);
        if (method == "getPackageManager") return Make(PackageManagerClass);
        if (method == "getPackageName") return device_.packageName;
    } else if (className == IntentClass && method == "getExtras") {
        if (!device_.intentExtras) return std::monostate{};
        return Make(BundleClass);
    } else if (className == BundleClass && method == "getString") {
        const auto found = device_.intentExtras->find(TextArgument(arguments, 0));
        if (found == device_.intentExtras->end()) return std::monostate{};
        return found->second;
    } else if (className == ContextClass && method == "getSharedPreferences") {
        return Make(PreferencesClass, TextArgument(arguments, 0));
    } else if (className == PreferencesClass && method == "getString") {
        const auto file = device_.sharedPreferences.find(notes_[instanceId]);
        const std::string key = TextArgument(arguments, 0);
        if (file != device_.sharedPreferences.end())
            if (const auto found = file->second.find(key); found != file->second.end()) return found->second;
        return TextArgument(arguments, 1);
    } else if (className == PackageManagerClass && method == "getPackageInfo") {
        const std::string name = TextArgument(arguments, 0);
        if (name != device_.packageName || !device_.firstInstallTime)
            throw AndroidJavaException("android.content.pm.PackageManager$NameNotFoundException: " + name);
        return Make(PackageInfoClass);
    } else if (className == PackageInfoClass && method == ".firstInstallTime") {
        return *device_.firstInstallTime;
    } else if (className == PackageInfoClass && method == ".lastUpdateTime") {
        return device_.lastUpdateTime.value_or(*device_.firstInstallTime);
    }
    if (method.starts_with(".")) ThrowNoSuchField(method.substr(1));
    ThrowNoSuchMethod(method);
}

}  // namespace platform
