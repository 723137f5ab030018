#include "framework/windows/WindowsManagerAsync.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/windows/IWindowTransition.h"
#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "tests/framework/windows/WindowTestSupport.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using framework::IMediator;
using framework::WindowData;
using framework::WindowsManagerAsync;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using windowtest::CallLog;
using windowtest::FakeWindowFactory;
using windowtest::MediatorA;
using windowtest::MediatorB;
using windowtest::MediatorC;
using windowtest::RecordingMediator;

// Writes "<tag>.Open(<window>)" and "<tag>.Close(<window>)" and completes only when told.
class ManualTransition : public framework::IWindowTransition {
public:
    ManualTransition(std::shared_ptr<CallLog> log, std::string tag)
        : log_(std::move(log)), tag_(std::move(tag)) {}

    platform::Task<> Open(WindowData<IMediator> windowData) override { return Start("Open", windowData); }
    platform::Task<> Close(WindowData<IMediator> windowData) override { return Start("Close", windowData); }

    // Completes every pending animation.
    void Finish() {
        auto pending = std::move(pending_);
        for (auto& source : pending) source.TrySetResult();
    }
    void Fail() {
        auto pending = std::move(pending_);
        for (auto& source : pending)
            source.TrySetException(std::make_exception_ptr(platform::InvalidOperationException("broken")));
    }
    std::size_t Pending() const { return pending_.size(); }

private:
    platform::Task<> Start(const std::string& kind, const WindowData<IMediator>& record) {
        log_->push_back(tag_ + "." + kind + "(" +
                        dynamic_cast<RecordingMediator&>(*record.Mediator).WindowName() + ")");
        pending_.emplace_back();
        return pending_.back().GetTask();
    }

    std::shared_ptr<CallLog> log_;
    std::string tag_;
    std::vector<platform::TaskCompletionSource<>> pending_;
};

std::vector<std::string> Opened(const std::string& w) {
    return {w + ".SetActive(True)", w + ".SetInteraction(True)", w + ".OnInitialize", w + ".OnFocus"};
}
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class WindowsManagerAsyncTest : public ::testing::Test {
protected:
    WindowsManagerAsyncTest()
        : log(std::make_shared<CallLog>()),
          factory(std::make_shared<FakeWindowFactory>(log)),
          opening(std::make_shared<ManualTransition>(log, "Open")),
          closing(std::make_shared<ManualTransition>(log, "Close")),
          manager(std::make_shared<WindowsManagerAsync>(factory, nullptr, nullptr, opening, closing)) {}

    void Stack(std::initializer_list<char> windows) {
        for (char w : windows) {
            if (w == 'A') a = manager->OpenWindow<MediatorA>();
            if (w == 'B') b = manager->OpenWindow<MediatorB>();
            if (w == 'C') c = manager->OpenWindow<MediatorC>();
        }
        log->clear();
    }

    std::vector<std::string> Left() {
        std::vector<std::shared_ptr<RecordingMediator>> all;
        manager->TryGetWindows(all);
        std::vector<std::string> names;
        for (const auto& m : all) names.push_back(m->WindowName());
        return names;
    }

    testsupport::SceneScope scope;
    std::shared_ptr<CallLog> log;
    std::shared_ptr<FakeWindowFactory> factory;
    std::shared_ptr<ManualTransition> opening;
    std::shared_ptr<ManualTransition> closing;
    std::shared_ptr<WindowsManagerAsync> manager;
    std::shared_ptr<MediatorA> a;
    std::shared_ptr<MediatorB> b;
    std::shared_ptr<MediatorC> c;
};

TEST_F(WindowsManagerAsyncTest, OpenOnAnEmptyStackAnimatesOnlyTheNewWindow) {
    auto task = manager->OpenWindowOnTopAsync<MediatorA>();
    EXPECT_THAT(*log, ElementsAreArray(Join({Opened("A"), {"Open.Open(A)", "A.SetInteraction(False)"}})));
    EXPECT_FALSE(task.IsCompleted());
    log->clear();
    opening->Finish();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_THAT(*log, ElementsAre("A.SetInteraction(True)"));
    auto mediator = task.Result();
    ASSERT_NE(mediator, nullptr);
    EXPECT_TRUE(mediator->View()->group->BlocksRaycasts());
}

TEST_F(WindowsManagerAsyncTest, OpenOverAWindowAnimatesBothAndEnablesTheNewOneAfterBoth) {
    Stack({'A'});
    auto task = manager->OpenWindowOnTopAsync<MediatorB>([](MediatorB& m) { m.Record("Init"); });
    EXPECT_THAT(*log, ElementsAreArray(Join({Opened("B"), {"B.Init"},
                                             {"A.OnUnfocused", "A.SetInteraction(False)",
                                              "A.SetActive(True)", "Open.Close(A)", "Open.Open(B)",
                                              "A.SetInteraction(False)", "B.SetInteraction(False)"}})));
    EXPECT_EQ(opening->Pending(), 2u);
    EXPECT_TRUE(a->IsActive());
    log->clear();
    opening->Finish();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_THAT(*log, ElementsAre("B.SetInteraction(True)"));
    EXPECT_FALSE(a->View()->group->BlocksRaycasts());
}

TEST_F(WindowsManagerAsyncTest, CloseTheTopByTypeRevealsTheWindowBeneath) {
    Stack({'A', 'B'});
    auto task = manager->CloseWindowAsync<MediatorB>();
    EXPECT_THAT(*log, ElementsAre("Close.Close(B)", "Close.Open(A)", "B.SetInteraction(False)",
                                  "A.SetInteraction(False)"));
    log->clear();
    closing->Finish();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(task.Result());
    EXPECT_THAT(*log, ElementsAre("A.SetInteraction(True)", "B.OnUnfocused", "B.OnDestroy",
                                  "B.Destroy", "A.SetActive(True)", "A.SetInteraction(True)",
                                  "A.OnFocus", "A.SetPosition(0, 0, 0)"));
    EXPECT_THAT(Left(), ElementsAre("A"));
}

TEST_F(WindowsManagerAsyncTest, CloseByTypeOfAWindowNotOnTopRevealsNothing) {
    Stack({'A', 'B'});
    auto task = manager->CloseWindowAsync<MediatorA>();
    EXPECT_THAT(*log, ElementsAre("Close.Close(A)", "A.SetInteraction(False)"));
    closing->Finish();
    EXPECT_TRUE(task.Result());
    EXPECT_THAT(Left(), ElementsAre("B"));
}

TEST_F(WindowsManagerAsyncTest, CloseTheOnlyWindowByMediatorAnimatesItAlone) {
    Stack({'A'});
    auto task = manager->CloseWindowAsync(a);
    EXPECT_THAT(*log, ElementsAre("Close.Close(A)", "A.SetInteraction(False)"));
    closing->Finish();
    EXPECT_TRUE(task.Result());
    EXPECT_TRUE(Left().empty());
}

TEST_F(WindowsManagerAsyncTest, CloseInTheMiddleByMediatorRevealsTheWindowBelowToo) {
    Stack({'A', 'B', 'C'});
    auto task = manager->CloseWindowAsync(b);
    EXPECT_THAT(*log, ElementsAre("Close.Close(B)", "Close.Open(A)", "B.SetInteraction(False)",
                                  "A.SetInteraction(False)"));
    log->clear();
    closing->Finish();
    EXPECT_TRUE(task.Result());
    EXPECT_THAT(*log, ElementsAre("A.SetInteraction(True)", "B.OnUnfocused", "B.OnDestroy",
                                  "B.Destroy", "A.SetActive(True)", "A.SetInteraction(True)",
                                  "A.OnFocus", "A.SetPosition(0, 0, 0)", "A.SetActive(True)"));
    EXPECT_THAT(Left(), ElementsAre("A", "C"));
}

TEST_F(WindowsManagerAsyncTest, ClosesThatMatchNothingCompleteWithFalseSilently) {
    testsupport::ScopedLogCapture capture;
    Stack({'A'});
    auto byType = manager->CloseWindowAsync<MediatorB>();
    auto byNone = manager->CloseWindowAsync(static_cast<const MediatorA*>(nullptr));
    auto stranger = std::make_shared<MediatorA>(*a->View(), log);
    auto byStranger = manager->CloseWindowAsync(stranger);
    for (auto* task : {&byType, &byNone, &byStranger}) {
        ASSERT_TRUE(task->IsCompletedSuccessfully());
        EXPECT_FALSE(task->Result());
    }
    EXPECT_TRUE(log->empty());
    EXPECT_FALSE(capture->Contains("window found to close"));
}

TEST_F(WindowsManagerAsyncTest, AGivenTransitionReplacesTheDefault) {
    Stack({'A'});
    auto special = std::make_shared<ManualTransition>(log, "Special");
    auto opened = manager->OpenWindowOnTopAsync<MediatorB>(special);
    auto over = manager->OpenWindowOverAsync<MediatorC>(special);
    special->Finish();
    ASSERT_TRUE(opened.IsCompletedSuccessfully());
    ASSERT_TRUE(over.IsCompletedSuccessfully());
    auto closedByType = manager->CloseWindowAsync<MediatorC>(special);
    special->Finish();
    auto closedByMediator = manager->CloseWindowAsync(special, opened.Result());
    special->Finish();
    EXPECT_TRUE(closedByType.Result());
    EXPECT_TRUE(closedByMediator.Result());
    EXPECT_EQ(opening->Pending() + closing->Pending(), 0u);
    EXPECT_THAT(Left(), ElementsAre("A"));
}

TEST_F(WindowsManagerAsyncTest, OpenWindowOverAsyncActsAsOpenWindowOnTopAsync) {
    Stack({'A'});
    auto task = manager->OpenWindowOverAsync<MediatorB>();
    const auto over = *log;
    opening->Finish();
    EXPECT_NE(task.Result(), nullptr);
    manager->CloseWindows();
    Stack({'A'});
    auto other = manager->OpenWindowOnTopAsync<MediatorB>();
    EXPECT_EQ(*log, over);
    opening->Finish();
    EXPECT_NE(other.Result(), nullptr);
}

TEST_F(WindowsManagerAsyncTest, AFailedOpenCompletesTheTaskWithTheErrorBeforeAnyTransition) {
    Stack({'A'});
    factory->windowSucceeds = false;
    auto task = manager->OpenWindowOnTopAsync<MediatorB>();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), platform::ArgumentNullException);
    EXPECT_EQ(opening->Pending(), 0u);
    EXPECT_THAT(Left(), ElementsAre("A"));
}

TEST_F(WindowsManagerAsyncTest, AFailedTransitionStopsTheCloseWithTheWindowStillStacked) {
    Stack({'A', 'B'});
    auto task = manager->CloseWindowAsync(b);
    closing->Fail();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), platform::InvalidOperationException);
    EXPECT_THAT(Left(), ElementsAre("A", "B"));
}

TEST_F(WindowsManagerAsyncTest, ACloseFindsItsWindowAgainAfterOtherCloses) {
    Stack({'A', 'B', 'C'});
    auto task = manager->CloseWindowAsync(b);
    // While B animates out, A goes: B now sits where C was.
    manager->CloseWindow(a);
    closing->Finish();
    EXPECT_TRUE(task.Result());
    EXPECT_THAT(Left(), ElementsAre("C"));
}

TEST_F(WindowsManagerAsyncTest, ACloseFindsItsWindowAgainAfterAnOpen) {
    Stack({'A', 'B'});
    auto closingA = manager->CloseWindowAsync(a);
    auto openingC = manager->OpenWindowOnTopAsync<MediatorC>();
    auto closingTop = manager->CloseWindowAsync(b);
    manager->CloseWindow(a);
    closing->Finish();
    opening->Finish();
    // A was closed meanwhile: its own close finds nothing left to close.
    EXPECT_FALSE(closingA.Result());
    EXPECT_TRUE(closingTop.Result());
    EXPECT_NE(openingC.Result(), nullptr);
    EXPECT_THAT(Left(), ElementsAre("C"));
}

TEST_F(WindowsManagerAsyncTest, TwoClosesOfOneWindowCloseItOnce) {
    Stack({'A', 'B'});
    auto first = manager->CloseWindowAsync(b);
    auto second = manager->CloseWindowAsync<MediatorB>();
    closing->Finish();
    EXPECT_TRUE(first.Result());
    EXPECT_FALSE(second.Result());
    EXPECT_THAT(Left(), ElementsAre("A"));
}

TEST_F(WindowsManagerAsyncTest, DisposingWhileACloseIsPendingLeavesNothingToClose) {
    Stack({'A', 'B'});
    auto task = manager->CloseWindowAsync(b);
    manager->Dispose();
    manager.reset();
    closing->Finish();
    EXPECT_FALSE(task.Result());
}

TEST_F(WindowsManagerAsyncTest, TheSynchronousOperationsRunNoTransition) {
    Stack({'A'});
    manager->OpenWindow<MediatorB>();
    manager->CloseWindow<MediatorB>();
    EXPECT_EQ(opening->Pending() + closing->Pending(), 0u);
}

TEST_F(WindowsManagerAsyncTest, TheRootWarningNamesTheAsynchronousManager) {
    testsupport::ScopedLogCapture capture;
    factory->rootSucceeds = false;
    WindowsManagerAsync rootless(factory, nullptr, nullptr, opening, closing);
    EXPECT_TRUE(capture->Contains("In WindowsManagerAsync empty root"));
}

TEST_F(WindowsManagerAsyncTest, AMissingTransitionFailsTheTask) {
    WindowsManagerAsync bare(factory, nullptr, nullptr, nullptr, nullptr);
    auto task = bare.OpenWindowOnTopAsync<MediatorA>();
    EXPECT_TRUE(task.IsFaulted());
}

}  // namespace
