#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/sdk/android/JavaValue.h"
#include "platform/sdk/android/SimulatedJavaClass.h"

namespace platform {

enum class JavaMemberKind : std::uint8_t { CallStatic, GetStatic, New, Call, Get, Release };

template <>
struct EnumNames<JavaMemberKind> {
    static constexpr std::array<std::pair<JavaMemberKind, std::string_view>, 6> entries{{
        {JavaMemberKind::CallStatic, "CallStatic"},
        {JavaMemberKind::GetStatic, "GetStatic"},
        {JavaMemberKind::New, "New"},
        {JavaMemberKind::Call, "Call"},
        {JavaMemberKind::Get, "Get"},
        {JavaMemberKind::Release, "Release"},
    }};
};

// One call that crossed the bridge into Java, as recorded.
struct JavaCall {
    JavaMemberKind kind = JavaMemberKind::CallStatic;
    std::string className;
    // The object of an object call; 0 for class members.
    std::uint64_t instanceId = 0;
    std::string member;
    std::vector<JavaValue> arguments;
    bool onMainThread = false;
};

// The simulated Java side of the device: the classes it knows, a record of every
// call made into it, and the way back into the engine (calls by object and
// method name). Starts with the engine's player class (SimulatedEnginePlayer),
// the app behind its activity (SimulatedAndroidApp), the text-input overlay plugin
// (SimulatedInputOverlay) and the install-referrer plugin
// (SimulatedInstallReferrerPlugin). Thread-safe.
class AndroidJavaBridge {
public:
    static AndroidJavaBridge& Instance();

    // Replaces a class of the same name.
    void Register(std::shared_ptr<SimulatedJavaClass> javaClass);
    // Java knows the class no more (a plugin missing from the build).
    void Unregister(std::string_view className);
    bool HasClass(std::string_view className) const;
    // The registered class of that name if it is a T; null otherwise.
    template <typename T>
    std::shared_ptr<T> Find(std::string_view className) const {
        return std::dynamic_pointer_cast<T>(FindClass(className));
    }

    // Recorded, then answered by the class. AndroidJavaException for an unknown
    // class or member, or whatever the class raises.
    JavaValue CallStatic(const std::string& className, const std::string& method, std::vector<JavaValue> arguments);
    JavaValue GetStatic(const std::string& className, const std::string& field);
    // Objects: made by their class, their calls and fields answered by their class.
    JavaValue New(const std::string& className, std::vector<JavaValue> arguments);
    JavaValue Call(const AndroidJavaObject& object, const std::string& method, std::vector<JavaValue> arguments);
    JavaValue Get(const AndroidJavaObject& object, const std::string& field);
    // The engine lets go of its handle of the object; only recorded.
    void Release(const AndroidJavaObject& object);

    std::vector<JavaCall> Calls() const;
    void ClearCalls();

    // From Java to the engine: on the main thread, at the start of the next frame,
    // `methodName` of every IMessageReceiver component of the first active object
    // named `objectName` gets `message`. An object that is missing, or that has no
    // receiver of that name, earns an engine warning. Callable from any thread.
    static void SendMessage(std::string objectName, std::string methodName, std::string message);

    // Fresh built-in simulations, nothing else registered, no calls recorded.
    void Reset();

private:
    AndroidJavaBridge();
    std::shared_ptr<SimulatedJavaClass> FindClass(std::string_view className) const;
    std::shared_ptr<SimulatedJavaClass> Lookup(const std::string& className) const;
    void Record(JavaMemberKind kind, const std::string& className, const std::string& member,
                const std::vector<JavaValue>& arguments, std::uint64_t instanceId = 0);

    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<SimulatedJavaClass>, std::less<>> classes_;
    std::vector<JavaCall> calls_;
};

}  // namespace platform
