#pragma once

#include <cstdint>
#include <memory>

#include "platform/sdk/playreview/ReviewErrorCode.h"
#include "platform/tasks/Task.h"

namespace platform {

// What the store hands out for one review card: only good for launching it.
struct PlayReviewInfo {
    std::uint64_t id = 0;
};

struct ReviewRequestResult {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    bool isSuccessful = false;
    // May be missing even after a successful request.
    std::shared_ptr<PlayReviewInfo> info;
};

struct ReviewLaunchResult {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    bool isSuccessful = false;
};

// The store's in-app review: ask for a review flow, then launch it. Both steps
// complete on the main thread; whether a card is really shown is the store's choice.
class IReviewManager {
public:
    virtual ~IReviewManager() = default;

    virtual Task<ReviewRequestResult> RequestReviewFlow() = 0;
    virtual Task<ReviewLaunchResult> LaunchReviewFlow(std::shared_ptr<PlayReviewInfo> info) = 0;
};

}  // namespace platform
