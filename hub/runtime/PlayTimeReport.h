#pragma once

#include <memory>
#include <string>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace hub {

class IAnalyticsDirector;

// The playtime reports of a running game: one at once, then one every period
// of game time until the token is cancelled.
struct PlayTimeReport {
    static constexpr double PeriodSeconds = 15.0;

    static platform::Task<> PlayTimeReportPeriodicAsync(std::shared_ptr<IAnalyticsDirector> analytics,
                                                        std::string bundle, std::string version, double period,
                                                        platform::CancellationToken token);
};

}  // namespace hub
