#pragma once

#include <memory>

#include "platform/sdk/playreview/IReviewManager.h"
#include "platform/tasks/Task.h"

namespace hub {

// Asks the store for a review flow and launches it, logging each failure and,
// when both steps went through, one summary entry. Nothing else depends on it.
platform::Task<> RunInAppReviewFlow(std::shared_ptr<platform::IReviewManager> reviewManager);

}  // namespace hub
