/*
 * Runs the store's review in two awaited steps: the request yields an info object, and the launch
 * needs that object. Each step's failure is logged and ends the flow, so the summary is written
 * only after both have passed.
 */
#include "hub/ui/InAppReviewFlow.h"

#include <string>

#include <fmt/format.h>

#include "platform/core/DotNetText.h"
#include "platform/engine/EngineLog.h"

namespace hub {

namespace {

void Write(platform::LogType type, const std::string& line) { platform::EngineLogger::Default().Log(type, line); }

}  // namespace

// The manager is taken by value, so the coroutine's own frame keeps it alive while either step is
// awaited.
platform::Task<> RunInAppReviewFlow(std::shared_ptr<platform::IReviewManager> reviewManager) {
    const auto request = co_await reviewManager->RequestReviewFlow();
    if (request.error != platform::ReviewErrorCode::NoError) {
        Write(platform::LogType::Error,
              fmt::format("[Review] Failed to request review flow: {0}", platform::ToString(request.error)));
        co_return;
    }
    // A request can report no error and still carry no info, so this is checked separately before
    // the launch.
    if (!request.info) {
        Write(platform::LogType::Error, "[Review] playReviewInfo is null after successful request.");
        co_return;
    }
    const auto launch = co_await reviewManager->LaunchReviewFlow(request.info);
    if (launch.error != platform::ReviewErrorCode::NoError) {
        Write(platform::LogType::Error,
              fmt::format("[Review] Failed to launch review flow: {0}", platform::ToString(launch.error)));
        co_return;
    }
    Write(platform::LogType::Log,
          fmt::format("[In-App Review]\n--- RequestReviewFlow ---\n- Error: {0}\n- Successful: {1}\n"
                      "--- LaunchReviewFlow ---\n- Error: {2}\n- Successful: {3}\n",
                      platform::ToString(request.error), platform::BoolText(request.isSuccessful),
                      platform::ToString(launch.error), platform::BoolText(launch.isSuccessful)));
}

}  // namespace hub
