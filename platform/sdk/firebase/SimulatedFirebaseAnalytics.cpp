/*
 * Records analytics calls in memory and sends nothing; the level is stored but does not filter
 * events.
 */
#include "platform/sdk/firebase/SimulatedFirebaseAnalytics.h"

namespace platform::firebase {

void SimulatedFirebaseAnalytics::SetLogLevel(LogLevel level) {
    answers_.Record("SetLogLevel", ToString(level));
    level_ = level;
}

void SimulatedFirebaseAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    // The call log gets the name alone; the parameters are kept in events_.
    answers_.Record("LogEvent", name);
    events_.push_back({name, parameters});
}

}  // namespace platform::firebase
