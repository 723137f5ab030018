#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/SimulatedAnswer.h"
#include "platform/sdk/firebase/IFirebaseAnalytics.h"

namespace platform::firebase {

// One event handed to the simulated analytics, as recorded.
struct LoggedEvent {
    std::string name;
    std::vector<Parameter> parameters;

    friend bool operator==(const LoggedEvent&, const LoggedEvent&) = default;
};

// The analytics part of the library, simulated: it keeps what it is told.
// Main thread only.
class SimulatedFirebaseAnalytics final : public IFirebaseAnalytics {
public:
    std::vector<std::string> Calls() const { return answers_.Calls(); }
    std::vector<LoggedEvent> Events() const { return events_; }
    // None until a level is set.
    std::optional<LogLevel> Level() const { return level_; }

    void SetLogLevel(LogLevel level) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

private:
    SimulatedAnswers answers_;
    std::vector<LoggedEvent> events_;
    std::optional<LogLevel> level_;
};

}  // namespace platform::firebase
