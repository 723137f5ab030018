#pragma once

#include <string>
#include <vector>

#include "platform/sdk/android/JavaValue.h"

namespace platform {

// A Java class as the simulated Java side offers it. The defaults answer like a
// class without the member asked for.
class SimulatedJavaClass {
public:
    explicit SimulatedJavaClass(std::string className) : className_(std::move(className)) {}
    virtual ~SimulatedJavaClass() = default;
    SimulatedJavaClass(const SimulatedJavaClass&) = delete;
    SimulatedJavaClass& operator=(const SimulatedJavaClass&) = delete;

    const std::string& ClassName() const { return className_; }

    // May be called from any thread. AndroidJavaException for an unknown member.
    virtual JavaValue CallStatic(const std::string& method, const std::vector<JavaValue>& arguments);
    virtual JavaValue GetStatic(const std::string& field);
    // A new object of the class ("new ClassName(arguments)").
    virtual JavaValue Construct(const std::vector<JavaValue>& arguments);
    // Calls and fields of an object of the class.
    virtual JavaValue Call(const AndroidJavaObject& object, const std::string& method,
                           const std::vector<JavaValue>& arguments);
    virtual JavaValue Get(const AndroidJavaObject& object, const std::string& field);

protected:
    [[noreturn]] void ThrowNoSuchMethod(const std::string& method) const;
    [[noreturn]] void ThrowNoSuchField(const std::string& field) const;

private:
    std::string className_;
};

}  // namespace platform
