#pragma once

#include <string>
#include <string_view>

#include "platform/sdk/android/SimulatedJavaClass.h"

namespace platform {

// The engine's Android player class (EnginePlayerClassName): it holds the app's current activity.
class SimulatedEnginePlayer final : public SimulatedJavaClass {
public:
    static constexpr std::string_view ActivityClassName = "android.app.Activity";

    SimulatedEnginePlayer();

    const AndroidJavaObject& CurrentActivity() const { return activity_; }

    JavaValue GetStatic(const std::string& field) override;

private:
    AndroidJavaObject activity_;
};

}  // namespace platform
