#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameDriver.h"
#include "platform/webview/GioNetworkReachability.h"

using platform::Application;
using platform::GioNetworkReachability;
using platform::NetworkReachability;

namespace {

TEST(GioNetworkReachabilityTest, FollowingTakesTheMonitorsValueAndStoppingLeavesItSettable) {
    platform::FrameDriver frames;
    Application::SetInternetReachability(GioNetworkReachability::Current() == NetworkReachability::NotReachable
                                             ? NetworkReachability::ReachableViaLocalAreaNetwork
                                             : NetworkReachability::NotReachable);
    GioNetworkReachability::Start();
    GioNetworkReachability::Start();
    EXPECT_TRUE(GioNetworkReachability::IsStarted());
    EXPECT_EQ(Application::InternetReachability(), GioNetworkReachability::Current());
    frames.Step(3);
    EXPECT_TRUE(platform::Engine::Instance().Loop().HasStep(GioNetworkReachability::Phase,
                                                            GioNetworkReachability::StepName));

    GioNetworkReachability::Stop();
    EXPECT_FALSE(GioNetworkReachability::IsStarted());
    EXPECT_FALSE(platform::Engine::Instance().Loop().HasStep(GioNetworkReachability::Phase,
                                                             GioNetworkReachability::StepName));
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    frames.Step(3);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
    Application::Reset();
}

}  // namespace
