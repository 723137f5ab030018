#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/webview/GioNetworkReachability.h"

using platform::Application;
using platform::GioNetworkReachability;
using platform::NetworkReachability;

namespace {

TEST(GioNetworkReachabilityTest, FollowingTakesTheMonitorsValueAndStoppingLeavesItSettable) {
    Application::SetInternetReachability(GioNetworkReachability::Current() == NetworkReachability::NotReachable
                                             ? NetworkReachability::ReachableViaLocalAreaNetwork
                                             : NetworkReachability::NotReachable);
    GioNetworkReachability::Start();
    GioNetworkReachability::Start();
    EXPECT_TRUE(GioNetworkReachability::IsStarted());
    EXPECT_EQ(Application::InternetReachability(), GioNetworkReachability::Current());

    GioNetworkReachability::Stop();
    EXPECT_FALSE(GioNetworkReachability::IsStarted());
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
    Application::Reset();
}

}  // namespace
