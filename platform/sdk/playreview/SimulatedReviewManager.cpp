#include "platform/sdk/playreview/SimulatedReviewManager.h"

#include <utility>

#include "platform/tasks/FrameAwaiters.h"

namespace platform {

namespace {

Task<ReviewRequestResult> AnswerRequest(Task<> wait, ReviewReply reply, std::shared_ptr<PlayReviewInfo> info) {
    co_await wait;
    const bool successful = reply.error == ReviewErrorCode::NoError;
    co_return ReviewRequestResult{reply.error, successful, successful && !reply.withoutInfo ? info : nullptr};
}

Task<ReviewLaunchResult> AnswerLaunch(Task<> wait, ReviewReply reply) {
    co_await wait;
    co_return ReviewLaunchResult{reply.error, reply.error == ReviewErrorCode::NoError};
}

}  // namespace

ReviewReply SimulatedReviewManager::Next(std::deque<ReviewReply>& replies) {
    if (replies.empty()) return ReviewReply::Success().AfterFrames(1);
    const auto reply = replies.front();
    replies.pop_front();
    return reply;
}

Task<> SimulatedReviewManager::Wait(ReviewReply reply) {
    if (reply.delayFrames > 0) co_await DelayFrame(reply.delayFrames);
    if (reply.delaySeconds > 0.0) co_await Delay(reply.delaySeconds, DelayType::Realtime);
}

Task<ReviewRequestResult> SimulatedReviewManager::RequestReviewFlow() {
    ++requests_;
    const auto reply = Next(requestReplies_);
    auto info = std::make_shared<PlayReviewInfo>(PlayReviewInfo{++lastInfo_});
    if (reply.never) return AnswerRequest(unanswered_.emplace_back().GetTask(), reply, std::move(info));
    return AnswerRequest(Wait(reply), reply, std::move(info));
}

Task<ReviewLaunchResult> SimulatedReviewManager::LaunchReviewFlow(std::shared_ptr<PlayReviewInfo> info) {
    launches_.push_back(info ? info->id : 0);
    const auto reply = Next(launchReplies_);
    if (reply.never) return AnswerLaunch(unanswered_.emplace_back().GetTask(), reply);
    return AnswerLaunch(Wait(reply), reply);
}

}  // namespace platform
