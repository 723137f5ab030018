#include "platform/sdk/android/AndroidJavaBridge.h"

#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/android/AndroidJavaException.h"
#include "platform/sdk/android/IMessageReceiver.h"
#include "platform/sdk/android/SimulatedAndroidApp.h"
#include "platform/sdk/android/SimulatedEnginePlayer.h"
#include "platform/sdk/android/SimulatedInstallReferrerPlugin.h"
#include "platform/sdk/android/SimulatedInputOverlay.h"

namespace platform {

namespace {

void Deliver(const std::string& objectName, const std::string& methodName, const std::string& message) {
    auto* object = SceneObject::Find(objectName);
    if (object == nullptr) {
        EngineLogger::Default().Log(LogType::Warning, fmt::format("SendMessage: object {} not found!", objectName));
        return;
    }
    bool received = false;
    for (auto* receiver : object->GetComponents<IMessageReceiver>())
        received = receiver->ReceiveMessage(methodName, message) || received;
    if (!received)
        EngineLogger::Default().Log(LogType::Warning, fmt::format("SendMessage {} has no receiver!", methodName));
}

}  // namespace

AndroidJavaBridge& AndroidJavaBridge::Instance() {
    static AndroidJavaBridge bridge;
    return bridge;
}

AndroidJavaBridge::AndroidJavaBridge() { Reset(); }

void AndroidJavaBridge::Register(std::shared_ptr<SimulatedJavaClass> javaClass) {
    std::lock_guard lock(mutex_);
    auto name = javaClass->ClassName();
    classes_[std::move(name)] = std::move(javaClass);
}

void AndroidJavaBridge::Unregister(std::string_view className) {
    std::lock_guard lock(mutex_);
    if (const auto found = classes_.find(className); found != classes_.end()) classes_.erase(found);
}

bool AndroidJavaBridge::HasClass(std::string_view className) const { return FindClass(className) != nullptr; }

std::shared_ptr<SimulatedJavaClass> AndroidJavaBridge::FindClass(std::string_view className) const {
    std::lock_guard lock(mutex_);
    const auto found = classes_.find(className);
    return found == classes_.end() ? nullptr : found->second;
}

std::shared_ptr<SimulatedJavaClass> AndroidJavaBridge::Lookup(const std::string& className) const {
    auto javaClass = FindClass(className);
    if (!javaClass) throw AndroidJavaException("java.lang.ClassNotFoundException: " + className);
    return javaClass;
}

void AndroidJavaBridge::Record(JavaMemberKind kind, const std::string& className, const std::string& member,
                               const std::vector<JavaValue>& arguments, std::uint64_t instanceId) {
    const bool onMainThread = Engine::Instance().IsMainThread();
    std::lock_guard lock(mutex_);
    calls_.push_back({kind, className, instanceId, member, arguments, onMainThread});
}

JavaValue AndroidJavaBridge::CallStatic(const std::string& className, const std::string& method,
                                        std::vector<JavaValue> arguments) {
    Record(JavaMemberKind::CallStatic, className, method, arguments);
    // Outside the lock: a class may call back into the bridge.
    return Lookup(className)->CallStatic(method, arguments);
}

JavaValue AndroidJavaBridge::GetStatic(const std::string& className, const std::string& field) {
    Record(JavaMemberKind::GetStatic, className, field, {});
    return Lookup(className)->GetStatic(field);
}

JavaValue AndroidJavaBridge::New(const std::string& className, std::vector<JavaValue> arguments) {
    Record(JavaMemberKind::New, className, "<init>", arguments);
    return Lookup(className)->Construct(arguments);
}

JavaValue AndroidJavaBridge::Call(const AndroidJavaObject& object, const std::string& method,
                                  std::vector<JavaValue> arguments) {
    Record(JavaMemberKind::Call, object.ClassName(), method, arguments, object.InstanceId());
    return Lookup(object.ClassName())->Call(object, method, arguments);
}

JavaValue AndroidJavaBridge::Get(const AndroidJavaObject& object, const std::string& field) {
    Record(JavaMemberKind::Get, object.ClassName(), field, {}, object.InstanceId());
    return Lookup(object.ClassName())->Get(object, field);
}

void AndroidJavaBridge::Release(const AndroidJavaObject& object) {
    Record(JavaMemberKind::Release, object.ClassName(), "", {}, object.InstanceId());
}

std::vector<JavaCall> AndroidJavaBridge::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void AndroidJavaBridge::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void AndroidJavaBridge::SendMessage(std::string objectName, std::string methodName, std::string message) {
    Engine::Instance().PostToMainThread(
        [objectName = std::move(objectName), methodName = std::move(methodName), message = std::move(message)] {
            Deliver(objectName, methodName, message);
        });
}

void AndroidJavaBridge::Reset() {
    std::map<std::string, std::shared_ptr<SimulatedJavaClass>, std::less<>> classes;
    auto builtIn = SimulatedAndroidApp::Classes(std::make_shared<SimulatedAndroidApp>());
    builtIn.push_back(std::make_shared<SimulatedEnginePlayer>());
    builtIn.push_back(std::make_shared<SimulatedInputOverlay>());
    builtIn.push_back(std::make_shared<SimulatedInstallReferrerPlugin>());
    for (std::shared_ptr<SimulatedJavaClass> javaClass : builtIn) {
        auto name = javaClass->ClassName();
        classes.emplace(std::move(name), std::move(javaClass));
    }
    std::lock_guard lock(mutex_);
    classes_ = std::move(classes);
    calls_.clear();
}

}  // namespace platform
