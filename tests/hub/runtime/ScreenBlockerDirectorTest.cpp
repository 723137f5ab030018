#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "hub/runtime/BootState.h"
#include "hub/runtime/MenuState.h"
#include "hub/runtime/ScreenBlockerDirector.h"
#include "hub/ui/NoInternetWindowMediatorUI.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/hub/runtime/HubSceneFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using platform::NetworkReachability;

namespace runtimetest {
namespace {

class ScreenBlockerDirectorTest : public HubSceneFixture {
protected:
    static void SetOnline(bool online) {
        platform::Application::SetInternetReachability(online ? NetworkReachability::ReachableViaCarrierDataNetwork
                                                               : NetworkReachability::NotReachable);
    }
    int Boots() const {
        const auto states = Transitions();
        return static_cast<int>(std::count(states.begin(), states.end(), "BootState"));
    }
    // In the menu, with the rate-us window already offered on this device.
    void StartInMenu() {
        platform::PlayerPrefs::SetInt("RateUsView", 1);
        Start();
        ASSERT_TRUE(RunUntilState<hub::MenuState>());
        scope.Step();
    }
};

TEST_F(ScreenBlockerDirectorTest, NoNetworkAtBootWaitsBehindTheNoNetworkWindowAndBootsWhenItIsBack) {
    SetOnline(false);
    Start();
    scope.Frames().Advance(3.0);
    EXPECT_THAT(OpenWindows(), ElementsAre("BootHubWindow", "NoInternetWindow"));
    EXPECT_EQ(selection->step.calls, 0) << "no boot step runs offline";

    SetOnline(true);
    scope.Frames().Advance(1.1);
    EXPECT_TRUE(ActiveIs<hub::MenuState>());
    scope.Step();
    EXPECT_THAT(OpenWindows(), ElementsAre("GameSelectionWindow"));
    EXPECT_EQ(Boots(), 2);
    EXPECT_EQ(selection->step.calls, 1);
}

TEST_F(ScreenBlockerDirectorTest, LosingTheNetworkOpensOneWindowHoweverManyLoopsRun) {
    StartInMenu();
    auto watcher = scene->Resolve<hub::ScreenBlockerDirector>();
    watcher->ForceTryBlockAsync();
    watcher->ForceTryBlockAsync();
    SetOnline(false);
    EXPECT_FALSE(watcher->HasNetwork());
    scope.Frames().Advance(1.1);
    EXPECT_THAT(OpenWindows(), ElementsAre("GameSelectionWindow", "NoInternetWindow"));
    scope.Frames().Advance(3.0);
    EXPECT_THAT(OpenWindows(), ElementsAre("GameSelectionWindow", "NoInternetWindow"));

    SetOnline(true);
    scope.Frames().Advance(1.1);
    scope.Step();
    EXPECT_THAT(OpenWindows(), ElementsAre("GameSelectionWindow"));
    EXPECT_EQ(Boots(), 2) << "the return boots once";
    EXPECT_TRUE(ActiveIs<hub::MenuState>());
}

TEST_F(ScreenBlockerDirectorTest, AWindowThePlayerClosedIsNotFollowedByABoot) {
    StartInMenu();
    SetOnline(false);
    scope.Frames().Advance(1.1);
    conductor->Close<hub::NoInternetWindowMediatorUI>();
    SetOnline(true);
    scope.Frames().Advance(2.0);
    EXPECT_EQ(Boots(), 1);
    SetOnline(false);
    scope.Frames().Advance(1.1);
    EXPECT_THAT(OpenWindows(), ElementsAre("GameSelectionWindow", "NoInternetWindow")) << "the blocked state was cleared";
}

TEST_F(ScreenBlockerDirectorTest, HoldingTheKeyIStandsForALostNetwork) {
    StartInMenu();
    platform::Input::SetKey(platform::KeyCode::I, true);
    scope.Frames().Advance(1.1);
    EXPECT_THAT(OpenWindows(), ElementsAre("GameSelectionWindow", "NoInternetWindow"));
    platform::Input::SetKey(platform::KeyCode::I, false);
    scope.Frames().Advance(1.1);
    scope.Step();
    EXPECT_THAT(OpenWindows(), ElementsAre("GameSelectionWindow"));
    EXPECT_EQ(Boots(), 2);
    platform::Input::Reset();
}

TEST_F(ScreenBlockerDirectorTest, AfterDisposeNoLoopOpensAWindow) {
    StartInMenu();
    auto watcher = scene->Resolve<hub::ScreenBlockerDirector>();
    watcher->Dispose();
    watcher->ForceTryBlockAsync();
    SetOnline(false);
    scope.Frames().Advance(3.0);
    EXPECT_THAT(OpenWindows(), ElementsAre("GameSelectionWindow"));
}

TEST_F(ScreenBlockerDirectorTest, DisposingTheSceneClosesItsOpenWindows) {
    StartInMenu();
    SetOnline(false);
    scope.Frames().Advance(1.1);
    std::vector<std::shared_ptr<hub::NoInternetWindowMediatorUI>> open;
    ASSERT_TRUE(conductor->TryGetExists(open));
    const std::weak_ptr<hub::NoInternetWindowMediatorUI> window = open.front();
    open.clear();
    scene->Dispose();
    EXPECT_TRUE(window.expired()) << "an open window outlived its scene";
}

}  // namespace
}  // namespace runtimetest
