#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/transitions/ConfigurableTransition.h"
#include "framework/transitions/EmptyTransition.h"
#include "framework/transitions/ParallelProxy.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "tests/framework/transitions/TransitionTestKit.h"
#include "tests/support/SceneScope.h"

namespace {

using framework::ConfigurableTransition;
using framework::EmptyTransition;
using framework::IMediator;
using framework::IWindowTransition;
using framework::ParallelProxy;
using framework::WindowData;
using platform::Vector3;
using transitiontest::Panel;

// Completes each call only when told; counts them.
class HeldTransition : public IWindowTransition {
public:
    platform::Task<> Open(WindowData<IMediator>) override { return Hold(opens); }
    platform::Task<> Close(WindowData<IMediator>) override { return Hold(closes); }
    void Release() {
        for (auto& s : held) s.TrySetResult();
    }

    int opens = 0;
    int closes = 0;
    std::vector<platform::TaskCompletionSource<>> held;

private:
    platform::Task<> Hold(int& count) {
        ++count;
        held.emplace_back();
        return held.back().GetTask();
    }
};

class ImmediateTransitionsTest : public ::testing::Test {
protected:
    testsupport::SceneScope scope;
    Panel panel;
};

TEST_F(ImmediateTransitionsTest, EmptyPutsTheMotorAtRestAndCompletesAtOnce) {
    EmptyTransition empty;
    for (int close = 0; close < 2; ++close) {
        panel.Motor().SetLocalPosition({300, -40, 2});
        panel.Motor().SetLocalScale({0.3f, 0.3f, 0.3f});
        panel.group->SetAlpha(0.5f);
        auto task = close ? empty.Close(panel.record) : empty.Open(panel.record);
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(panel.Motor().LocalPosition(), Vector3::Zero());
        EXPECT_EQ(panel.Motor().LocalScale(), Vector3::One());
        EXPECT_EQ(panel.Alpha(), 0.5f);
        EXPECT_TRUE(panel.mediator->activations.empty());
    }
}

TEST_F(ImmediateTransitionsTest, ParallelCompletesWhenTheLastInnerTransitionHas) {
    auto first = std::make_shared<HeldTransition>();
    auto second = std::make_shared<HeldTransition>();
    ParallelProxy both({first, second});
    auto open = both.Open(panel.record);
    auto close = both.Close(panel.record);
    EXPECT_EQ(first->opens + second->opens + first->closes + second->closes, 4);
    first->Release();
    EXPECT_FALSE(open.IsCompleted());
    second->Release();
    EXPECT_TRUE(open.IsCompletedSuccessfully());
    EXPECT_TRUE(close.IsCompletedSuccessfully());

    ParallelProxy none({});
    EXPECT_TRUE(none.Open(panel.record).IsCompletedSuccessfully());
    EXPECT_TRUE(none.Close(panel.record).IsCompletedSuccessfully());
}

TEST_F(ImmediateTransitionsTest, ConfigurableNormalisesWhenAskedThenDelegates) {
    auto open = std::make_shared<HeldTransition>();
    ConfigurableTransition onlyOpen(open, nullptr, false, true);

    panel.Motor().SetLocalPosition({50, 60, 0});
    panel.Motor().SetLocalScale({2, 2, 2});
    auto opening = onlyOpen.Open(panel.record);
    EXPECT_EQ(open->opens, 1);
    EXPECT_FALSE(opening.IsCompleted());
    EXPECT_EQ(panel.Motor().LocalPosition(), Vector3(50, 60, 0));
    open->Release();
    EXPECT_TRUE(opening.IsCompletedSuccessfully());

    // No close transition: the normalisation, then done at once.
    auto closing = onlyOpen.Close(panel.record);
    EXPECT_TRUE(closing.IsCompletedSuccessfully());
    EXPECT_EQ(panel.Motor().LocalPosition(), Vector3::Zero());
    EXPECT_EQ(panel.Motor().LocalScale(), Vector3::One());
    EXPECT_EQ(open->closes, 0);
}

TEST_F(ImmediateTransitionsTest, TransitionsOfADestroyedWindowCompleteWithoutTouchingIt) {
    platform::SceneObject::DestroyImmediate(panel.view->Object());
    EmptyTransition empty;
    EXPECT_TRUE(empty.Open(panel.record).IsCompletedSuccessfully());
    ConfigurableTransition normalising(nullptr, nullptr, true, true);
    EXPECT_TRUE(normalising.Close(panel.record).IsCompletedSuccessfully());
}

}  // namespace
