#include "framework/windows/WindowsManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "tests/framework/windows/WindowTestSupport.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using framework::OpenMode;
using framework::WindowsManager;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using windowtest::CallLog;
using windowtest::DerivedA;
using windowtest::FakeWindowFactory;
using windowtest::MediatorA;
using windowtest::MediatorB;
using windowtest::MediatorC;

// Calls the stack gives a window on the usual paths.
std::vector<std::string> Opened(const std::string& w) {
    return {w + ".SetActive(True)", w + ".SetInteraction(True)", w + ".OnInitialize", w + ".OnFocus"};
}
std::vector<std::string> Closed(const std::string& w) {
    return {w + ".OnUnfocused", w + ".OnDestroy", w + ".Destroy"};
}
std::vector<std::string> Refocused(const std::string& w) {
    return {w + ".SetActive(True)", w + ".SetInteraction(True)", w + ".OnFocus",
            w + ".SetPosition(0, 0, 0)"};
}
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class WindowsManagerTest : public ::testing::Test {
protected:
    WindowsManagerTest()
        : log(std::make_shared<CallLog>()),
          factory(std::make_shared<FakeWindowFactory>(log)),
          manager(std::make_shared<WindowsManager>(factory, nullptr)) {}

    // Opens the windows, then forgets their calls.
    void Stack(std::initializer_list<char> windows) {
        for (char w : windows) {
            if (w == 'A') a.push_back(manager->OpenWindow<MediatorA>());
            if (w == 'B') b = manager->OpenWindow<MediatorB>();
            if (w == 'C') c = manager->OpenWindow<MediatorC>();
        }
        log->clear();
    }

    int Count() {
        std::vector<std::shared_ptr<framework::IMediator>> all;
        manager->TryGetWindowsOf(framework::MediatorFilter::Of<windowtest::RecordingMediator>(), all);
        return static_cast<int>(all.size());
    }

    testsupport::SceneScope scope;
    std::shared_ptr<CallLog> log;
    std::shared_ptr<FakeWindowFactory> factory;
    std::shared_ptr<WindowsManager> manager;
    std::vector<std::shared_ptr<MediatorA>> a;
    std::shared_ptr<MediatorB> b;
    std::shared_ptr<MediatorC> c;
};

TEST_F(WindowsManagerTest, OpenOnEmptyStackInitialisesFocusesThenRunsTheCallback) {
    auto opened = manager->OpenWindow<MediatorA>([&](MediatorA& m) { m.Record("Init"); });
    ASSERT_NE(opened, nullptr);
    EXPECT_THAT(*log, ElementsAreArray(Join({Opened("A"), {"A.Init"}})));
    EXPECT_TRUE(opened->IsActive());
    EXPECT_TRUE(opened->View()->group->BlocksRaycasts());
}

TEST_F(WindowsManagerTest, OpenOverAnOpenWindowUnfocusesItTwiceAndKeepsItShown) {
    Stack({'A'});
    manager->OpenWindow<MediatorB>([&](MediatorB& m) { m.Record("Init"); });
    EXPECT_THAT(*log, ElementsAreArray(Join({{"A.OnUnfocused"}, Opened("B"), {"B.Init"},
                                             {"A.OnUnfocused", "A.SetInteraction(False)",
                                              "A.SetActive(True)"}})));
    EXPECT_TRUE(a[0]->IsActive());
    EXPECT_FALSE(a[0]->View()->group->BlocksRaycasts());
}

TEST_F(WindowsManagerTest, OpenWindowOverHidesAndShowsTheWindowBelowOnce) {
    Stack({'A'});
    manager->OpenWindowOver<MediatorB>();
    EXPECT_THAT(*log, ElementsAreArray(Join({{"A.OnUnfocused", "A.SetActive(False)"}, Opened("B"),
                                             {"A.OnUnfocused", "A.SetInteraction(False)",
                                              "A.SetActive(True)"}})));
    EXPECT_TRUE(a[0]->IsActive());
}

TEST_F(WindowsManagerTest, CloseTheTopHandsFocusBackToTheWindowBeneath) {
    for (int byMediator = 0; byMediator < 2; ++byMediator) {
        SCOPED_TRACE(byMediator ? "by mediator" : "by type");
        Stack({'A', 'B'});
        const bool closed = byMediator ? manager->CloseWindow(b) : manager->CloseWindow<MediatorB>();
        EXPECT_TRUE(closed);
        EXPECT_THAT(*log, ElementsAreArray(Join({Closed("B"), Refocused("A")})));
        EXPECT_EQ(Count(), 1);
        manager->CloseWindows();
        a.clear();
    }
}

TEST_F(WindowsManagerTest, CloseInTheMiddleFocusesTheWindowBelowWhileTheTopKeepsFocus) {
    for (int byMediator = 0; byMediator < 2; ++byMediator) {
        SCOPED_TRACE(byMediator ? "by mediator" : "by type");
        Stack({'A', 'B', 'C'});
        const bool closed = byMediator ? manager->CloseWindow(b.get()) : manager->CloseWindow<MediatorB>();
        EXPECT_TRUE(closed);
        // The visibility walk shows A again under C, which was opened Silently.
        EXPECT_THAT(*log, ElementsAreArray(Join({Closed("B"), Refocused("A"), {"A.SetActive(True)"}})));
        std::shared_ptr<MediatorC> top;
        ASSERT_TRUE(manager->TryGetFirstWindow(top));
        EXPECT_EQ(top, c);
        manager->CloseWindows();
        a.clear();
    }
}

TEST_F(WindowsManagerTest, CloseTheBottomChangesNoFocus) {
    Stack({'A', 'B'});
    EXPECT_TRUE(manager->CloseWindow<MediatorA>());
    EXPECT_THAT(*log, ElementsAreArray(Closed("A")));
}

TEST_F(WindowsManagerTest, CloseWindowsAndDisposeCloseFromTheTopDown) {
    const auto expected = Join({Closed("C"), Refocused("B"), {"A.SetActive(True)"}, Closed("B"),
                                Refocused("A"), Closed("A")});
    Stack({'A', 'B', 'C'});
    manager->CloseWindows();
    EXPECT_THAT(*log, ElementsAreArray(expected));
    EXPECT_EQ(Count(), 0);

    a.clear();
    Stack({'A', 'B', 'C'});
    manager->Dispose();
    EXPECT_THAT(*log, ElementsAreArray(expected));
    EXPECT_EQ(Count(), 0);
    log->clear();
    manager->Dispose();
    EXPECT_TRUE(log->empty());
}

TEST_F(WindowsManagerTest, ClosedViewsAreDestroyedAtTheEndOfTheFrame) {
    Stack({'A', 'B'});
    auto* view = b->View();
    platform::Handle<platform::SceneObject> object(view->Object());
    manager->CloseWindow(b);
    EXPECT_TRUE(object);
    scope.Step();
    EXPECT_FALSE(object);
    EXPECT_FALSE(b->IsActive());
}

TEST_F(WindowsManagerTest, CloseByTypeTakesTheLowestOfExactlyThatClass) {
    manager->OpenWindow<DerivedA>();
    Stack({'A', 'A'});
    ASSERT_TRUE(manager->CloseWindow<MediatorA>());
    std::vector<std::shared_ptr<MediatorA>> left;
    ASSERT_TRUE(manager->TryGetWindows(left));
    ASSERT_EQ(left.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<DerivedA>(left[0]), nullptr);
    EXPECT_EQ(left[1], a[1]);
}

TEST_F(WindowsManagerTest, LookupsMatchDerivedClassesBottomFirst) {
    auto derived = manager->OpenWindow<DerivedA>();
    Stack({'B', 'A'});
    std::shared_ptr<MediatorA> first;
    ASSERT_TRUE(manager->TryGetFirstWindow(first));
    EXPECT_EQ(first, derived);
    std::vector<std::shared_ptr<MediatorA>> all;
    ASSERT_TRUE(manager->TryGetWindows(all));
    EXPECT_THAT(all, ElementsAre(derived, a[0]));

    std::shared_ptr<MediatorC> none;
    std::vector<std::shared_ptr<MediatorC>> noneList{c};
    EXPECT_FALSE(manager->TryGetFirstWindow(none));
    EXPECT_EQ(none, nullptr);
    EXPECT_FALSE(manager->TryGetWindows(noneList));
    EXPECT_TRUE(noneList.empty());
}

TEST_F(WindowsManagerTest, ClosesThatMatchNothingWarnAndReturnFalse) {
    testsupport::ScopedLogCapture capture;
    Stack({'A'});
    auto derived = manager->OpenWindow<DerivedA>();
    manager->CloseWindow(derived);
    log->clear();
    EXPECT_FALSE(manager->CloseWindow<DerivedA>());
    EXPECT_TRUE(capture->Contains("No windowtest.DerivedA window found to close"));
    EXPECT_FALSE(manager->CloseWindow(derived));
    EXPECT_TRUE(capture->Contains("No DerivedA window found to close"));
    EXPECT_TRUE(log->empty());
}

TEST_F(WindowsManagerTest, ClosingANullMediatorIsAnArgumentNullError) {
    try {
        manager->CloseWindow(static_cast<const MediatorB*>(nullptr));
        FAIL() << "no error";
    } catch (const platform::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "Close windowtest.MediatorB null mediator");
    }
}

TEST_F(WindowsManagerTest, AFactoryThatMakesNothingFailsAndLeavesTheStack) {
    Stack({'A'});
    factory->windowSucceeds = false;
    try {
        manager->OpenWindow<MediatorB>();
        FAIL() << "no error";
    } catch (const platform::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "MediatorB");
        EXPECT_EQ(e.Message(), "Can't create mediator windowtest.MediatorB");
    }
    EXPECT_THAT(*log, ElementsAre("A.OnUnfocused"));
    EXPECT_EQ(Count(), 1);
}

TEST_F(WindowsManagerTest, AThrowingCallbackStopsTheOpenBeforeTheWindowIsStacked) {
    Stack({'A'});
    EXPECT_THROW(manager->OpenWindow<MediatorB>([](MediatorB&) { throw platform::FormatException(); }),
                 platform::FormatException);
    EXPECT_EQ(Count(), 1);
    // The window below was unfocused once, by the open's first step.
    EXPECT_EQ(log->back(), "B.OnFocus");
}

TEST_F(WindowsManagerTest, TheInitCallbackRunsBeforeTheWindowIsOnTheStack) {
    bool found = true;
    manager->OpenWindow<MediatorA>([&](MediatorA&) {
        std::shared_ptr<MediatorA> lookup;
        found = manager->TryGetFirstWindow(lookup);
    });
    EXPECT_FALSE(found);
    EXPECT_EQ(Count(), 1);
}

TEST_F(WindowsManagerTest, OverlayRequestsAreRecordedSilentlyAndLeaveTheWindowBelowShown) {
    Stack({'A'});
    b = manager->OpenWindow<MediatorB>({}, OpenMode::Overlay, 5);
    c = manager->OpenWindow<MediatorC>({}, OpenMode::Overlay, 0);
    manager->CloseWindow(c);
    EXPECT_TRUE(a[0]->IsActive());
    EXPECT_TRUE(b->IsActive());
}

TEST_F(WindowsManagerTest, WindowsOpenUnderTheRootTheFactoryMade) {
    auto& parent = platform::SceneObject::CreateUI("Canvas");
    auto rooted = std::make_shared<WindowsManager>(factory, &parent.GetTransform());
    EXPECT_EQ(factory->requestedRoot, &parent.GetTransform());
    auto opened = rooted->OpenWindow<MediatorA>();
    auto* root = opened->View()->GetTransform().Parent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Object().Name(), "UIRoot");
    EXPECT_EQ(root->Parent(), &parent.GetTransform());
}

TEST_F(WindowsManagerTest, WithoutARootWindowsOpenAtTheTopLevelAfterAWarning) {
    testsupport::ScopedLogCapture capture;
    factory->rootSucceeds = false;
    auto rootless = std::make_shared<WindowsManager>(factory, nullptr);
    EXPECT_TRUE(capture->Contains("In WindowsManager empty root"));
    auto opened = rootless->OpenWindow<MediatorA>();
    EXPECT_EQ(opened->View()->GetTransform().Parent(), nullptr);
}

TEST_F(WindowsManagerTest, ACloseCallbackThatClosesAWindowBelowRemovesTheRightRecord) {
    Stack({'A', 'B', 'C'});
    b->onDestroy = [&] { manager->CloseWindow<MediatorA>(); };
    ASSERT_TRUE(manager->CloseWindow(b));
    std::vector<std::shared_ptr<windowtest::RecordingMediator>> left;
    ASSERT_TRUE(manager->TryGetWindows(left));
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], c);
}

}  // namespace
