#include "platform/tween/Sequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "tests/support/SceneScope.h"
#include "tests/support/TweenWatch.h"

using namespace platform;

namespace sequencetest {

using testsupport::WatchTween;

// Frames of 0.05 s; the clock has started.
class SequenceTest : public ::testing::Test {
protected:
    SequenceTest() { scope.Step(); }

    void Step(int frames = 1) { scope.Step(frames); }

    Tween Linear(float& target, float end, float duration) {
        float* value = &target;
        return Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    testsupport::SceneScope scope{0.05};
    float alpha = 0.0f;
    float value = 0.0f;
};

TEST_F(SequenceTest, AWaitThenAFadeShowsNothingUntilTheWaitEnds) {
    alpha = 0.0f;
    Sequence open = Tweens::CreateSequence();
    open.AppendInterval(0.25f).Append(Linear(alpha, 1.0f, 0.25f));
    auto opened = WatchTween(open);
    EXPECT_FLOAT_EQ(open.Duration(), 0.5f);
    Step(5);
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    Step(3);
    EXPECT_NEAR(alpha, 0.6f, 1e-4f);
    EXPECT_FALSE(*opened);
    Step(2);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    EXPECT_TRUE(*opened);

    Sequence close = Tweens::CreateSequence();
    close.Append(Linear(alpha, 0.0f, 0.25f));
    auto closed = WatchTween(close);
    Step(5);
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    EXPECT_TRUE(*closed);
}

TEST_F(SequenceTest, ANestedTweenStartsAfterTheWaitAndSaysSo) {
    auto& motor = SceneObject::Create("Motor");
    bool shown = false;
    motor.GetTransform().SetLocalScale({0.3f, 0.3f, 0.3f});
    Sequence open = Tweens::CreateSequence();
    open.AppendInterval(0.3f).Append(
        Tweens::Scale(motor.GetTransform(), 1.0f, 0.3f).SetEase(Ease::Linear).OnStart([&] { shown = true; }));
    auto opened = WatchTween(open);
    Step(5);
    EXPECT_FALSE(shown);
    Step();
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(motor.GetTransform().LocalScale().x, 0.3f);
    Step(6);
    EXPECT_FLOAT_EQ(motor.GetTransform().LocalScale().y, 1.0f);
    EXPECT_TRUE(*opened);
}

TEST_F(SequenceTest, ItemsAndCallbacksFollowTheTimeline) {
    std::vector<std::string> events;
    const auto note = [&](std::string text) { return [&events, text] { events.push_back(text); }; };
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    Sequence sequence = Tweens::CreateSequence();
    sequence.AppendCallback(note("first"))
        .Append(Linear(a, 1.0f, 0.1f).OnStart(note("a starts")).OnComplete(note("a ends")))
        .Join(Linear(b, 1.0f, 0.2f).OnStart(note("b starts")).OnComplete(note("b ends")))
        .AppendInterval(0.05f)
        .AppendCallback(note("last"))
        .Insert(0.05f, Linear(c, 1.0f, 0.05f).OnStart(note("c starts")).OnComplete(note("c ends")));
    sequence.OnComplete(note("sequence ends"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.25f);
    Step(5);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "a starts", "b starts", "c starts",
                                                "a ends", "c ends", "b ends", "last",
                                                "sequence ends"}));
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 1.0f);
}

TEST_F(SequenceTest, PrependIntervalMovesEverythingLater) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Linear(value, 10.0f, 0.2f)).PrependInterval(0.3f);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);
    Step(6);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(2);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
}

TEST_F(SequenceTest, RestartLoopsReplayTheTimelineFromItsStart) {
    int calls = 0;
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Linear(value, 10.0f, 0.2f)).AppendCallback([&] { ++calls; }).SetLoops(3);
    Step(6);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    EXPECT_EQ(calls, 1);
    Step(6);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(sequence.IsActive());
}

// Up then down on one value: in every loop the way down waits for its turn.
TEST_F(SequenceTest, ALaterTweenOfTheSameValueWaitsForItsTurnInEveryLoop) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Linear(value, 10.0f, 0.2f)).Append(Linear(value, 0.0f, 0.2f)).SetLoops(-1);
    const float expected[] = {2.5f, 5.0f, 7.5f, 10.0f, 7.5f, 5.0f, 2.5f, 0.0f};
    for (int loop = 0; loop < 3; ++loop) {
        for (const float each : expected) {
            Step();
            EXPECT_NEAR(value, each, 1e-4f) << "loop " << loop;
        }
    }
    sequence.Kill();
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Linear(value, 10.0f, 0.2f)).SetLoops(2, LoopType::Yoyo);
    Step(4);
    EXPECT_FLOAT_EQ(value, 10.0f);
    Step(3);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    Step();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillingASequenceCompletesEveryAwaiterInside) {
    Tween inner = Linear(value, 10.0f, 1.0f);
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(inner);
    auto outer = WatchTween(sequence);
    auto nested = WatchTween(inner);
    Step(2);
    sequence.Kill();
    EXPECT_TRUE(*outer);
    EXPECT_TRUE(*nested);
    const float reached = value;
    Step(4);
    EXPECT_FLOAT_EQ(value, reached);
}

TEST_F(SequenceTest, ANestedTweenCompletesItsAwaiterWhenItEnds) {
    Tween first = Linear(value, 1.0f, 0.1f);
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(first).AppendInterval(1.0f);
    auto nested = WatchTween(first);
    Step(2);
    EXPECT_TRUE(*nested);
    EXPECT_TRUE(sequence.IsActive());
}

TEST_F(SequenceTest, ASequenceStopsWhenATargetInsideIsDestroyed) {
    auto& motor = SceneObject::Create("Motor");
    Sequence sequence = Tweens::CreateSequence();
    sequence.AppendInterval(0.5f).Append(Tweens::LocalMoveX(motor.GetTransform(), 5.0f, 1.0f));
    auto resumed = WatchTween(sequence);
    SceneObject::DestroyImmediate(motor);
    Step();
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(*resumed);
}

TEST_F(SequenceTest, ASequenceIsFilledBeforeItStartsAndControlledAsAWhole) {
    Sequence sequence = Tweens::CreateSequence();
    Tween inner = Linear(value, 1.0f, 1.0f);
    sequence.Append(inner);
    EXPECT_THROW(sequence.Append(inner), InvalidOperationException);
    EXPECT_THROW(Tweens::CreateSequence().Append(inner), InvalidOperationException);
    EXPECT_THROW(sequence.Append(sequence), ArgumentException);
    EXPECT_THROW(sequence.Append(Tween()), ArgumentNullException);
    EXPECT_THROW(inner.Kill(), InvalidOperationException);
    EXPECT_THROW(inner.Pause(), InvalidOperationException);
    Tween running = Linear(alpha, 1.0f, 1.0f);
    Step();
    EXPECT_THROW(Tweens::CreateSequence().Append(running), InvalidOperationException);
    EXPECT_THROW(sequence.AppendInterval(1.0f), InvalidOperationException);
}

}  // namespace sequencetest
