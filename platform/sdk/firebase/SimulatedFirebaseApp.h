#pragma once

#include <string>
#include <vector>

#include "platform/sdk/SimulatedAnswer.h"
#include "platform/sdk/firebase/IFirebaseApp.h"

namespace platform::firebase {

// The library's core, simulated. The dependency check ("CheckAndFixDependencies")
// answers Available on success; a failure's code is the status it gives. Main thread only.
class SimulatedFirebaseApp final : public IFirebaseApp {
public:
    static constexpr const char* DefaultAppName = "[DEFAULT]";

    SimulatedAnswers& Answers() { return answers_; }
    std::vector<std::string> Calls() const { return answers_.Calls(); }
    bool HasDefaultInstance() const { return created_; }

    Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
    std::string DefaultInstance() override;

private:
    SimulatedAnswers answers_;
    SimulatedDelivery delivery_;
    bool created_ = false;
};

}  // namespace platform::firebase
