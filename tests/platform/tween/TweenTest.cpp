#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Time.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/TweenRunner.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/TweenWatch.h"

using namespace platform;

namespace tweentest {

using testsupport::WatchTween;

// Frames of 0.1 s; the clock has started, so the next frame is 0.1 s later.
class TweenTest : public ::testing::Test {
protected:
    TweenTest() { scope.Step(); }

    void Step(int frames = 1) { scope.Step(frames); }

    Tween Value(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }

    testsupport::SceneScope scope{0.1};
    float value = 0.0f;
};

TEST_F(TweenTest, ALocalMoveTakesItsValuesAlongTheWay) {
    auto& object = SceneObject::Create("Motor");
    Tween tween = Tweens::LocalMoveX(object.GetTransform(), 100.0f, 1.0f).SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 0.0f);
    Step();
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 10.0f, 1e-3f);
    Step(4);
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 50.0f, 1e-3f);
    EXPECT_TRUE(tween.IsPlaying());
    Step(5);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 100.0f);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, EasingsShapeTheValueAtGivenTimes) {
    struct Case {
        Ease ease;
        int frames;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 3, 30.0f},        {Ease::InOutSine, 5, 50.0f},
        {Ease::InOutSine, 2, 9.54915f},  {Ease::InOutCubic, 5, 50.0f},
        {Ease::InOutCubic, 2, 3.2f},     {Ease::OutQuad, 5, 75.0f},
        {Ease::OutBack, 5, 108.76975f},  {Ease::OutBounce, 5, 76.5625f},
    };
    for (const auto& c : cases) {
        value = 0.0f;
        Tween tween = Value(100.0f, 1.0f).SetEase(c.ease);
        Step(c.frames);
        EXPECT_NEAR(value, c.expected, 1e-3f) << ToString(c.ease) << " after " << c.frames;
        tween.Kill();
    }
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
    Value(100.0f, 1.0f);
    Step(5);
    EXPECT_NEAR(value, 75.0f, 1e-3f);
}

TEST_F(TweenTest, ADelayPostponesTheStartAndTheStartValueIsReadThen) {
    int starts = 0;
    Value(100.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    Step(4);
    value = 20.0f;
    EXPECT_EQ(starts, 0);
    Step();
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(value, 20.0f);
    Step(5);
    EXPECT_NEAR(value, 60.0f, 1e-3f);
    Step(5);
    EXPECT_FLOAT_EQ(value, 100.0f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndInTheNextFrame) {
    bool completed = false;
    Value(7.0f, 0.0f).OnComplete([&] { completed = true; });
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step();
    EXPECT_FLOAT_EQ(value, 7.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, GameTimeIsScaledUnlessUnscaledTimeIsAsked) {
    float unscaled = 0.0f;
    Time::SetTimeScale(0.5f);
    Value(100.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 100.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUnscaledTime();
    Step(4);
    EXPECT_NEAR(value, 20.0f, 1e-3f);
    EXPECT_NEAR(unscaled, 40.0f, 1e-3f);
}

TEST_F(TweenTest, LoopsRestartPlayBackAndForthOrGoOn) {
    struct Case {
        LoopType type;
        float atOneAndAHalf;
        float atTheEnd;
    };
    const Case cases[] = {
        {LoopType::Restart, 50.0f, 100.0f},
        {LoopType::Yoyo, 50.0f, 0.0f},
        {LoopType::Incremental, 150.0f, 200.0f},
    };
    for (const auto& c : cases) {
        value = 0.0f;
        int steps = 0;
        Tween tween = Value(100.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, c.type).OnStepComplete(
            [&] { ++steps; });
        Step(15);
        EXPECT_NEAR(value, c.atOneAndAHalf, 1e-3f) << ToString(c.type);
        EXPECT_EQ(tween.CompletedLoops(), 1);
        EXPECT_EQ(steps, 1);
        Step(5);
        EXPECT_NEAR(value, c.atTheEnd, 1e-3f) << ToString(c.type);
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCannotBeCompleted) {
    Tween tween = Value(10.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1);
    Step(32);
    EXPECT_NEAR(value, 4.0f, 1e-3f);
    EXPECT_EQ(tween.CompletedLoops(), 6);
    tween.Complete();
    EXPECT_TRUE(tween.IsActive());
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, SnappingRoundsToWholeUnits) {
    auto& object = SceneObject::Create("Motor");
    Tweens::LocalMoveY(object.GetTransform(), 5.0f, 1.0f, true).SetEase(Ease::Linear);
    Step(3);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().y, 2.0f);
    Step(4);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().y, 4.0f);
}

TEST_F(TweenTest, ShortcutsMoveAnchorsAndScaleKeepingTheOtherAxes) {
    auto& object = SceneObject::CreateUI("Window");
    auto& rect = *object.GetRectTransform();
    rect.SetAnchoredPosition({5.0f, 40.0f});
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, 3.0f});
    rect.SetAnchoredPosition({5.0f, 40.0f});
    Tweens::AnchorPosX(rect, 105.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Scale(object.GetTransform(), 1.0f, 1.0f).SetEase(Ease::Linear);
    object.GetTransform().SetLocalScale({0.3f, 0.3f, 0.3f});
    Step(5);
    EXPECT_NEAR(rect.AnchoredPosition().x, 55.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 40.0f);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().z, 3.0f);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 0.65f, 1e-4f);
    EXPECT_NEAR(object.GetTransform().LocalScale().z, 0.65f, 1e-4f);

    Tweens::KillAll();
    Tweens::AnchorPos(rect, {0.0f, 0.0f}, 1.0f);
    Step(10);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(0.0f, 0.0f));
}

TEST_F(TweenTest, AKilledTweenStillCompletesItsAwaiter) {
    bool completed = false;
    bool killed = false;
    Tween tween = Value(100.0f, 1.0f).OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    auto resumed = WatchTween(tween);
    Step(3);
    EXPECT_FALSE(*resumed);
    const float reached = value;
    tween.Kill();
    EXPECT_TRUE(*resumed);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(completed);
    Step(10);
    EXPECT_FLOAT_EQ(value, reached);
    EXPECT_TRUE(tween.AsyncWaitForCompletion().IsCompletedSuccessfully());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndFirst) {
    std::vector<std::string> events;
    Tween tween = Value(100.0f, 1.0f)
                      .OnComplete([&] { events.push_back("complete"); })
                      .OnKill([&] { events.push_back("kill"); });
    auto resumed = WatchTween(tween);
    tween.Kill(true);
    EXPECT_FLOAT_EQ(value, 100.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_TRUE(*resumed);
}

TEST_F(TweenTest, ACompletedTweenCompletesItsAwaiterAfterItsCallbacks) {
    std::vector<std::string> events;
    Tween tween = Value(1.0f, 0.2f).OnComplete([&] { events.push_back("complete"); });
    auto resumed = WatchTween(tween);
    tween.OnKill([&] { events.push_back(*resumed ? "late" : "kill"); });
    Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_TRUE(*resumed);
}

TEST_F(TweenTest, TweensOfADestroyedObjectStop) {
    auto& object = SceneObject::Create("Window");
    Transform& transform = object.GetTransform();
    Tween move = Tweens::LocalMoveX(transform, 100.0f, 1.0f);
    Tween scale = Tweens::Scale(transform, 2.0f, 1.0f);
    Tween other = Value(100.0f, 1.0f);
    bool completed = false;
    move.OnComplete([&] { completed = true; });
    auto moveResumed = WatchTween(move);
    auto scaleResumed = WatchTween(scale);
    Step(2);
    Handle<SceneObject> handle(object);
    SceneObject::Destroy(object);
    Step();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(move.IsActive()) << "played on until the object was destroyed at the end of the frame";
    Step();
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_TRUE(*moveResumed);
    EXPECT_TRUE(*scaleResumed);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1);
}

TEST_F(TweenTest, CompletingATweenOfADestroyedObjectOnlyEndsIt) {
    auto& object = SceneObject::Create("Window");
    bool completed = false;
    Tween tween = Tweens::LocalMoveX(object.GetTransform(), 100.0f, 1.0f).OnComplete([&] { completed = true; });
    auto resumed = WatchTween(tween);
    SceneObject::DestroyImmediate(object);
    tween.Kill(true);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(*resumed);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ATweenLinkedToAComponentStopsWhenTheComponentGoes) {
    auto& object = SceneObject::Create("Holder");
    auto& marker = object.AddComponent<Component>();
    Tween tween = Value(100.0f, 1.0f).SetTarget(marker);
    SceneObject::DestroyImmediate(marker);
    Step();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsTweens) {
    auto& a = SceneObject::Create("A");
    auto& b = SceneObject::Create("B");
    Tweens::LocalMoveX(a.GetTransform(), 10.0f, 1.0f);
    Tweens::LocalMoveY(a.GetTransform(), 10.0f, 1.0f);
    Tween kept = Tweens::LocalMoveX(b.GetTransform(), 10.0f, 1.0f);
    Tween onObject = Value(5.0f, 1.0f).SetTarget(a);
    EXPECT_EQ(Tweens::Kill(a.GetTransform(), true), 2);
    EXPECT_FLOAT_EQ(a.GetTransform().LocalPosition().x, 10.0f);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(Tweens::Kill(a), 1);
    EXPECT_FALSE(onObject.IsActive());
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, PausedTweensHoldTheirValue) {
    Tween tween = Value(100.0f, 1.0f).SetEase(Ease::Linear);
    Step(2);
    tween.Pause();
    Step(5);
    EXPECT_NEAR(value, 20.0f, 1e-3f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Step(3);
    EXPECT_NEAR(value, 50.0f, 1e-3f);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameStartsInTheNextFrame) {
    Tween made;
    TweenRunner::EnsureInstalled();
    Engine::Instance().Loop().PrependStep(FramePhase::Update, {"maker", [&] {
        if (!made) made = Value(100.0f, 1.0f).SetEase(Ease::Linear);
    }});
    Step();
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step();
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndEndsOnlyItsTween) {
    testsupport::ScopedLogCapture log;
    float other = 0.0f;
    Tween failing = Value(1.0f, 1.0f).OnUpdate([] { throw std::runtime_error("broken setter"); });
    auto resumed = WatchTween(failing);
    Tween healthy = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    Step();
    EXPECT_FALSE(failing.IsActive());
    EXPECT_TRUE(*resumed);
    EXPECT_TRUE(healthy.IsActive());
    EXPECT_GT(other, 0.0f);
    ASSERT_EQ(log->Lines().size(), 1u);
    EXPECT_NE(log->Lines().front().find("broken setter"), std::string::npos);
}

TEST_F(TweenTest, TheRunnerComesBackAfterAnEngineReset) {
    Tween before = Value(100.0f, 1.0f);
    Engine::Instance().Reset();
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    Tween after = Value(100.0f, 1.0f).SetEase(Ease::Linear);
    TweenRunner::EnsureInstalled();
    TweenRunner::EnsureInstalled();
    const auto steps = Engine::Instance().Loop().GetSteps(TweenRunner::Phase);
    EXPECT_EQ(std::count_if(steps.begin(), steps.end(),
                            [](const FrameStep& step) { return step.name == TweenRunner::StepName; }),
              1);
    Step(5);
    EXPECT_NEAR(value, 50.0f, 1e-3f);
}

TEST_F(TweenTest, MisuseIsRefused) {
    EXPECT_THROW(Tween().Kill(), InvalidOperationException);
    EXPECT_THROW(Value(1.0f, -1.0f), ArgumentOutOfRangeException);
    EXPECT_THROW(Tweens::To(nullptr, [](float) {}, 1.0f, 1.0f), ArgumentNullException);
    EXPECT_THROW(Value(1.0f, 1.0f).SetLoops(-2), ArgumentOutOfRangeException);
    EXPECT_THROW(Value(1.0f, 1.0f).SetDelay(-1.0f), ArgumentOutOfRangeException);
}

}  // namespace tweentest
