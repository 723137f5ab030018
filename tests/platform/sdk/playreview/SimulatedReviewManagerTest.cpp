/*
 * Tests the simulated in-app review flow, in which a request yields an info object and a launch
 * takes that object. Each request uses the next queued reply, or succeeds when none is queued.
 * Replies arrive through the FrameDriver, counted in frames or in seconds, and Outcome lets a test
 * look at a task without blocking.
 */
#include "platform/sdk/playreview/SimulatedReviewManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/FrameDriver.h"

namespace {

using platform::ReviewErrorCode;
using platform::ReviewReply;
using platform::SimulatedReviewManager;

// Empty while the task is still running, so testing the optional asks "has it answered?" and its
// value holds the answer.
template <typename T>
std::optional<T> Outcome(platform::Task<T>& task) {
    if (!task.IsCompleted()) return std::nullopt;
    return task.Result();
}

TEST(SimulatedReviewManagerTest, WithNothingQueuedBothStepsSucceedInTheNextFrame) {
    platform::FrameDriver frames;
    SimulatedReviewManager manager;
    auto request = manager.RequestReviewFlow();
    EXPECT_FALSE(Outcome(request));
    frames.Step(2);
    const auto requested = Outcome(request);
    ASSERT_TRUE(requested);
    EXPECT_TRUE(requested->isSuccessful);
    ASSERT_NE(requested->info, nullptr);
    auto launch = manager.LaunchReviewFlow(requested->info);
    frames.Step(2);
    ASSERT_TRUE(Outcome(launch));
    EXPECT_EQ(Outcome(launch)->error, ReviewErrorCode::NoError);
    EXPECT_EQ(manager.RequestCount(), 1);
    ASSERT_EQ(manager.Launches().size(), 1u);
    // A launch is recorded by the id of the info it was given, which ties it to the request before
    // it.
    EXPECT_EQ(manager.Launches()[0], requested->info->id);
}

TEST(SimulatedReviewManagerTest, QueuedRepliesAnswerInOrderAfterTheirDelays) {
    platform::FrameDriver frames;
    SimulatedReviewManager manager;
    // The three replies go to the three requests below in this order. After 2 frames the first is
    // still waiting for its third, after 4 it has answered, and the second needs a full second.
    manager.EnqueueRequest(ReviewReply::Failed(ReviewErrorCode::PlayStoreNotFound).AfterFrames(3));
    manager.EnqueueRequest(ReviewReply::NoInfo().AfterSeconds(1));
    manager.EnqueueRequest(ReviewReply::Never());
    auto failed = manager.RequestReviewFlow();
    auto empty = manager.RequestReviewFlow();
    auto never = manager.RequestReviewFlow();
    frames.Step(2);
    EXPECT_FALSE(Outcome(failed));
    frames.Step(2);
    ASSERT_TRUE(Outcome(failed));
    EXPECT_FALSE(Outcome(failed)->isSuccessful);
    EXPECT_EQ(Outcome(failed)->info, nullptr);
    EXPECT_EQ(Outcome(failed)->error, ReviewErrorCode::PlayStoreNotFound);
    EXPECT_FALSE(Outcome(empty));
    frames.Advance(1.1);
    ASSERT_TRUE(Outcome(empty));
    // A request can succeed and still bring no info, so success alone does not mean there is
    // something to launch.
    EXPECT_TRUE(Outcome(empty)->isSuccessful);
    EXPECT_EQ(Outcome(empty)->info, nullptr);
    frames.Advance(5);
    EXPECT_FALSE(Outcome(never));
}

}  // namespace
