#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/sdk/playreview/IReviewManager.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace platform {

// How the simulated store answers one step.
struct ReviewReply {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    // A request only: a successful one that brings no review information.
    bool withoutInfo = false;
    // The task never completes (it is abandoned with the manager).
    bool never = false;
    // The answer waits this many frames, then this many seconds of real time.
    int delayFrames = 0;
    double delaySeconds = 0.0;

    static ReviewReply Success() { return {}; }
    static ReviewReply Failed(ReviewErrorCode code) { return {code}; }
    static ReviewReply NoInfo() { return {ReviewErrorCode::NoError, true}; }
    static ReviewReply Never() { return {ReviewErrorCode::NoError, false, true}; }
    ReviewReply AfterFrames(int frames) && {
        delayFrames = frames;
        return *this;
    }
    ReviewReply AfterSeconds(double seconds) && {
        delaySeconds = seconds;
        return *this;
    }
};

// The in-app review service of this machine: each step takes the next queued
// reply of its kind, or succeeds after one frame when none is queued, and is
// recorded. Main thread only.
class SimulatedReviewManager final : public IReviewManager {
public:
    void EnqueueRequest(ReviewReply reply) { requestReplies_.push_back(reply); }
    void EnqueueLaunch(ReviewReply reply) { launchReplies_.push_back(reply); }

    int RequestCount() const { return requests_; }
    // The ids of the review information each launch was given (0 for none).
    const std::vector<std::uint64_t>& Launches() const { return launches_; }

    Task<ReviewRequestResult> RequestReviewFlow() override;
    Task<ReviewLaunchResult> LaunchReviewFlow(std::shared_ptr<PlayReviewInfo> info) override;

private:
    static ReviewReply Next(std::deque<ReviewReply>& replies);
    static Task<> Wait(ReviewReply reply);

    std::deque<ReviewReply> requestReplies_;
    std::deque<ReviewReply> launchReplies_;
    int requests_ = 0;
    std::uint64_t lastInfo_ = 0;
    std::vector<std::uint64_t> launches_;
    std::vector<TaskCompletionSource<>> unanswered_;
};

}  // namespace platform
