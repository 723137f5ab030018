#include "hub/runtime/PlayTimeReport.h"

#include <utility>

#include "framework/log/Log.h"
#include "hub/core/IAnalyticsDirector.h"
#include "platform/core/Exception.h"
#include "platform/tasks/FrameAwaiters.h"

namespace hub {

platform::Task<> PlayTimeReport::PlayTimeReportPeriodicAsync(std::shared_ptr<IAnalyticsDirector> analytics,
                                                             std::string bundle, std::string version, double period,
                                                             platform::CancellationToken token) {
    try {
        while (!token.IsCancellationRequested()) {
            analytics->PlaytimeReport(bundle, version);
            co_await platform::Delay(period, platform::DelayType::DeltaTime, token);
        }
    } catch (const platform::OperationCanceledException& cancel) {
        framework::Log::Warning("PlayTimerReport operation exception: " + cancel.Message());
    }
}

}  // namespace hub
