#include "hub/ui/WindowsConductorUI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hub/ui/BootHubWindowMediatorUI.h"
#include "hub/ui/BootHubWindowTemplate.h"
#include "hub/ui/GameLoadingWindowMediator.h"
#include "hub/ui/LoadErrorWindowMediatorUI.h"
#include "hub/ui/NoInternetWindowMediatorUI.h"
#include "hub/ui/RateUsWindowMediatorUI.h"
#include "hub/ui/WebViewGameWindowMediatorUI.h"
#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/Resources.h"
#include "tests/hub/ui/HubWindowsFixture.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using hub::BootHubWindowMediatorUI;
using hub::GameLoadingWindowMediator;
using hub::LoadErrorWindowMediatorUI;
using hub::NoInternetWindowMediatorUI;
using hub::RateUsWindowMediatorUI;
using hub::WebViewGameWindowMediatorUI;
using ::testing::ElementsAre;

class WindowsConductorUITest : public uitest::HubWindowsFixture {};

TEST_F(WindowsConductorUITest, EveryOpenStacksANewWindowOnTopInCallOrder) {
    const auto bootWindow = conductor->OpenBootHub();
    const auto loading = conductor->OpenGameLoading();
    const auto frame = conductor->OpenWebViewGame();
    conductor->OpenLoadError({});
    conductor->OpenNoInternet();
    conductor->OpenRateUs();
    EXPECT_THAT(OpenWindows(),
                ElementsAre("BootHubWindow", "GameLoadingWindow", "WebViewGameWindow", "LoadErrorWindow",
                            "NoInternetWindow", "RateUsWindow"));
    EXPECT_EQ(conductor->Get<BootHubWindowMediatorUI>(), bootWindow);
    EXPECT_EQ(conductor->Get<GameLoadingWindowMediator>(), loading);
    EXPECT_EQ(conductor->Get<WebViewGameWindowMediatorUI>(), frame);
    // The returned mediators drive views built from the templates.
    ASSERT_NE(bootWindow->View(), nullptr);
    EXPECT_EQ(bootWindow->View()->Object().Name(), "BootHubWindow(Clone)");
    EXPECT_TRUE(bootWindow->IsActive());
}

TEST_F(WindowsConductorUITest, TheWindowBelowAnOpenedOneStaysShownButTakesNoInput) {
    const auto bootWindow = conductor->OpenBootHub();
    conductor->OpenLoadError({});
    EXPECT_TRUE(bootWindow->IsActive());
    EXPECT_FALSE(bootWindow->View()->group->BlocksRaycasts());
    conductor->CloseIfExist<LoadErrorWindowMediatorUI>();
    EXPECT_TRUE(bootWindow->View()->group->BlocksRaycasts());
}

TEST_F(WindowsConductorUITest, TheRetryIsHandedToTheOpenWindowAndNotRun) {
    int retries = 0;
    conductor->OpenLoadError([&] { ++retries; });
    EXPECT_EQ(retries, 0);
    const auto window = conductor->Get<LoadErrorWindowMediatorUI>();
    Tap(Find(window->View()->Object(), "RetryButton"));
    EXPECT_EQ(retries, 1);
}

TEST_F(WindowsConductorUITest, ArgumentFreeCloseAndGetThrowWithoutAWindowOfTheType) {
    EXPECT_THROW(conductor->Close<GameLoadingWindowMediator>(), platform::ArgumentOutOfRangeException);
    EXPECT_THROW(conductor->Get<BootHubWindowMediatorUI>(), platform::ArgumentOutOfRangeException);
    try {
        conductor->Get<BootHubWindowMediatorUI>();
    } catch (const platform::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "");
        EXPECT_EQ(error.Message(), "Specified argument was out of the range of valid values.");
    }
    EXPECT_FALSE(conductor->Has<BootHubWindowMediatorUI>());
}

TEST_F(WindowsConductorUITest, SilentLookupsAndClosesDoNothingWithoutAWindow) {
    conductor->OpenBootHub();
    EXPECT_NO_THROW(conductor->CloseIfExist<LoadErrorWindowMediatorUI>());
    std::shared_ptr<LoadErrorWindowMediatorUI> found;
    EXPECT_FALSE(conductor->TryGetExist(found));
    EXPECT_EQ(found, nullptr);
    std::vector<std::shared_ptr<NoInternetWindowMediatorUI>> all{nullptr};
    EXPECT_FALSE(conductor->TryGetExists(all));
    EXPECT_TRUE(all.empty());
    EXPECT_THAT(OpenWindows(), ElementsAre("BootHubWindow"));
}

TEST_F(WindowsConductorUITest, ArgumentFreeCloseTakesTheLowestWindowOfTheType) {
    conductor->OpenNoInternet();
    conductor->OpenRateUs();
    conductor->OpenNoInternet();
    std::vector<std::shared_ptr<NoInternetWindowMediatorUI>> before;
    ASSERT_TRUE(conductor->TryGetExists(before));
    conductor->Close<NoInternetWindowMediatorUI>();
    std::shared_ptr<NoInternetWindowMediatorUI> first;
    ASSERT_TRUE(conductor->TryGetExist(first));
    EXPECT_EQ(first, before[1]);
    EXPECT_THAT(OpenWindows(), ElementsAre("RateUsWindow", "NoInternetWindow"));
}

TEST_F(WindowsConductorUITest, TwoNoInternetWindowsStackAndAreFoundBottomFirst) {
    conductor->OpenNoInternet();
    conductor->OpenRateUs();
    conductor->OpenNoInternet();
    std::vector<std::shared_ptr<NoInternetWindowMediatorUI>> windows;
    ASSERT_TRUE(conductor->TryGetExists(windows));
    ASSERT_EQ(windows.size(), 2u);
    std::shared_ptr<NoInternetWindowMediatorUI> first;
    ASSERT_TRUE(conductor->TryGetExist(first));
    EXPECT_EQ(first, windows[0]);
    for (const auto& window : windows) conductor->Close(window);
    EXPECT_THAT(OpenWindows(), ElementsAre("RateUsWindow"));
}

TEST_F(WindowsConductorUITest, ClosingAWindowClosedBeforeOnlyWarns) {
    conductor->OpenLoadError({});
    const auto window = conductor->Get<LoadErrorWindowMediatorUI>();
    conductor->Close(window);
    testsupport::ScopedLogCapture log;
    EXPECT_NO_THROW(conductor->Close(window));
    EXPECT_EQ(log->CountContaining("No LoadErrorWindowMediatorUI window found to close"), 1u);
    EXPECT_THROW(conductor->Close(std::shared_ptr<LoadErrorWindowMediatorUI>()), platform::ArgumentNullException);
}

// The boot window's template replaced (none: taken away) until the end of the scope.
class BootTemplateSwap {
public:
    explicit BootTemplateSwap(platform::TemplateBuilder builder = nullptr) {
        platform::Resources::Unregister(hub::BootHubWindowTemplate::Key);
        if (builder) platform::Resources::Register(std::string(hub::BootHubWindowTemplate::Key), std::move(builder));
    }
    ~BootTemplateSwap() {
        platform::Resources::Unregister(hub::BootHubWindowTemplate::Key);
        platform::Resources::Register(std::string(hub::BootHubWindowTemplate::Key),
                                      &hub::BootHubWindowTemplate::Build);
    }
};

TEST_F(WindowsConductorUITest, AMissingTemplateFailsWithTheFrameworksErrorNamingItsPath) {
    std::optional<BootTemplateSwap> missing(std::in_place);
    try {
        conductor->OpenBootHub();
        ADD_FAILURE() << "opened without a template";
    } catch (const platform::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "UI/BootHubWindow");
        EXPECT_EQ(error.Message(), "Can't load Template by path: UI/BootHubWindow");
    }
    missing.reset();
    EXPECT_NE(conductor->OpenBootHub(), nullptr);
}

TEST_F(WindowsConductorUITest, ATemplateWithoutItsViewFailsWithTheFrameworksErrorNamingTheView) {
    const BootTemplateSwap bare([](platform::Transform* parent) -> platform::SceneObject& {
        return platform::SceneObject::CreateUI("BootHubWindow", parent);
    });
    try {
        conductor->OpenBootHub();
        ADD_FAILURE() << "opened without a view";
    } catch (const platform::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "BootHubWindowViewUI");
        EXPECT_THAT(error.Message(), ::testing::HasSubstr("BootHubWindowViewUI\" component in BootHubWindow"));
    }
    EXPECT_THAT(OpenWindows(), ::testing::IsEmpty());
}

}  // namespace
