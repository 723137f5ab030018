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

protected:
    [[noreturn]] void ThrowNoSuchMethod(const std::string& method) const;

private:
    std::string className_;
};

}  // namespace platform
