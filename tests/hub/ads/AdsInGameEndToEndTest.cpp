#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/GameHubCommand.h"
#include "hub/ads/AdMobAdsProvider.h"
#include "hub/ads/TimeControlledAdDirector.h"
#include "hub/analytics/AnalyticsStub.h"
#include "hub/catalog/GamePreviewModel.h"
#include "hub/hosting/NativeGameEventHandler.h"
#include "hub/hosting/WebViewProvider.h"
#include "hub/hosting/WebViewWebGLGame.h"
#include "hub/localgames/LocalCachedGameData.h"
#include "hub/localgames/LocalGamesStructureDirector.h"
#include "platform/engine/NativeViewCover.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/SimulatedAdPanel.h"
#include "platform/sdk/admob/SimulatedMobileAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerDriver.h"
#include "platform/webview/GtkMainContext.h"
#include "platform/webview/GtkWebView.h"
#include "platform/webview/WebViewFactory.h"
#include "tests/hub/ads/AdsFakes.h"
#include "tests/hub/localgames/LocalGamesTest.h"
#include "tests/support/CiSkip.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/ScreenshotFolder.h"
#include "tests/support/WebViewFrames.h"

namespace {

using Quorvane::GameHubCommand;
namespace admob = platform::admob;

constexpr const char* Bundle = "com.demohub.gemgarden";
constexpr const char* Version = "0.5";

// Clicks the demo game's button of this index as a player would, at its centre
// on the canvas (the game lays five buttons out in one row at the bottom).
std::string ClickButton(int index) {
    return "(function () {"
           "  var canvas = document.querySelector('canvas');"
           "  var bounds = canvas.getBoundingClientRect();"
           "  var margin = 8, count = 5;"
           "  var width = (canvas.width - margin * (count + 1)) / count;"
           "  var height = Math.max(36, Math.min(56, canvas.height / 10));"
           "  var x = margin + " + std::to_string(index) + " * (width + margin) + width / 2;"
           "  var y = canvas.height - height - margin + height / 2;"
           "  var scale = bounds.width > 0 ? bounds.width / canvas.width : 1;"
           "  canvas.dispatchEvent(new MouseEvent('click', { clientX: bounds.left + x * scale,"
           "                                                 clientY: bounds.top + y * scale }));"
           "  return 'clicked';"
           "})()";
}

// A demo game in the real web view asks the hub for ads through the bridge; the
// hub's ad director shows them through the simulated ad network, whose panel a
// player sees and closes.
class AdsInGameEndToEndTest : public localgamestest::LocalGamesTest {
protected:
    void SetUp() override {
        if (!testsupport::HasDisplay()) HUB_SKIP_OR_FAIL_ON_CI("needs a display; run under xvfb-run");
        LocalGamesTest::SetUp();
        ASSERT_TRUE(platform::GtkMainContext::Initialize());
        platform::WebViewFactory::SetBackend(platform::GtkWebView::Backend());
        platform::GtkWebView::SetDataDirectory(Root() / "webkit");
    }

    void TearDown() override {
        platform::WebViewFactory::ClearBackend();
        platform::GtkWebView::SetDataDirectory({});
        LocalGamesTest::TearDown();
    }

    std::filesystem::path CacheDemoGame() {
        const std::string id = std::string(Bundle) + "@" + Version;
        const auto folder = Persistent() / id;
        std::filesystem::create_directories(folder);
        std::filesystem::copy(std::filesystem::path(HUB_DEMO_BUILD_DIR) / "builds" / Bundle, folder,
                              std::filesystem::copy_options::recursive);
        hub::LocalCachedGameData data;
        data.id = id;
        data.folderName = id;
        data.pathToRootFolder = folder.string();
        data.indexHtmlPath = (folder / "index.html").string();
        hub::LocalGamesStructureDirector().RestructureWebGlGameToHub(data);
        return folder;
    }

    bool RunUntil(const std::function<bool()>& done) {
        return testsupport::RunFramesUntil(scope_.Frames(), done, std::chrono::seconds(30));
    }

    bool GameHeard(const std::string& answer) const {
        return std::any_of(gameLines_.begin(), gameLines_.end(),
                           [&](const std::string& line) { return line.find("From hub: " + answer) != std::string::npos; });
    }

    // Lets the panel's countdown run out, pictures it, and closes it with its button.
    void WatchAndClose(const std::string& picture) {
        auto panel = network_->ShownPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(platform::NativeViewCover::Shared()->IsCovered()) << "the panel stands above the game";
        ASSERT_TRUE(RunUntil([&] { return panel->CountdownOver(); }));
        EXPECT_TRUE(testsupport::SaveScreenshot(platform::RenderScreenshot(), picture));
        platform::PointerDriver pointer(&scope_.Frames());
        pointer.Tap(panel->CloseButton()->Object());
        EXPECT_FALSE(panel->IsOpen());
        EXPECT_FALSE(platform::NativeViewCover::Shared()->IsCovered());
    }

    testsupport::SceneScope scope_;
    testsupport::ScopedLogCapture log_;
    std::vector<std::string> gameLines_;
    std::shared_ptr<admob::SimulatedMobileAds> network_;
};

TEST_F(AdsInGameEndToEndTest, TheGameGetsItsRewardedAdAndInterstitialAnswersAfterThePanelsClose) {
    const auto folder = CacheDemoGame();

    admob::SimulatedAdNetworkSettings settings;
    settings.countdownSeconds = 1.0;
    settings.revenueMicros = 1500;
    network_ = std::make_shared<admob::SimulatedMobileAds>(settings);
    auto remote = std::make_shared<adstest::FakeRemoteConfig>();
    auto values = std::make_shared<hub::HubRemoteConfig>();
    values->AdDelay.Value = 0;
    values->FirstAdDelay.Value = 0;
    values->AnyAdDelay.Value = 0;
    values->IsAdEnabled.Value = true;
    remote->values = values;
    const hub::InterstitialGate installedLongAgo{[] { return false; }, [] { return std::optional<std::string>(); },
                                                 [] { return true; }};
    auto director = std::make_shared<hub::TimeControlledAdDirector>(
        std::make_shared<hub::AdMobAdsProvider>(network_, network_, hub::AdUnitIds{"inter", "banner", "rewarded"}),
        installedLongAgo, remote, std::make_shared<adstest::FakeSession>());
    director->MarkRemoteConfigInitialized();
    director->InitializeSdkAsync({}).Forget();
    ASSERT_TRUE(RunUntil([&] { return network_->LiveAds() == 2; })) << "both ads loaded";

    auto model = std::make_shared<hub::GamePreviewModel>();
    model->bundle = Bundle;
    model->Version = hub::GameVersion::TryParse(Version);
    model->provider = hub::GameProvider::Native;
    hub::WebViewProvider provider;
    auto& view = platform::WebViewFactory::Create();
    auto host = std::make_shared<hub::WebViewWebGLGame>(view);
    provider.Bind(host, host, model);
    host->SetName(Bundle);
    hub::NativeGameEventHandler handler(host, director, std::make_shared<hub::AnalyticsStub>(), model);
    std::vector<GameHubCommand> asked;
    provider.OnReceiveEvent().Add([&](GameHubCommand command, const std::optional<std::string>& values) {
        asked.push_back(command);
        handler.ProcessOnReceiveEvent(command, values);
    });
    host->OnLog().Add([&](int, const std::string& text) { gameLines_.push_back(text); });
    host->OpenLocalWebGLHttpServer(folder);
    ASSERT_TRUE(RunUntil([&] { return GameHeard("Ping;") || GameHeard("11;"); }))
        << ::testing::PrintToString(gameLines_);

    const auto click = [&](int index) {
        std::optional<std::string> result;
        view.EvaluateJavaScript(ClickButton(index), [&](const platform::WebViewResultPayload& r) { result = r.data; });
        ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
        EXPECT_EQ(result, "clicked");
    };

    click(2);
    ASSERT_TRUE(RunUntil([&] { return network_->ShownPanel() && network_->ShownPanel()->IsOpen(); }))
        << ::testing::PrintToString(gameLines_);
    EXPECT_TRUE(RunUntil([&] { return GameHeard("ShowRewardedAd;Started") || GameHeard("6;Started"); }));
    WatchAndClose("ads-rewarded-panel");
    EXPECT_TRUE(RunUntil([&] { return GameHeard("ShowRewardedAd;Success") || GameHeard("6;Success"); }))
        << ::testing::PrintToString(gameLines_);

    ASSERT_TRUE(RunUntil([&] { return network_->LiveAds() == 2; })) << "the rewarded ad loaded again";
    click(3);
    ASSERT_TRUE(RunUntil([&] { return network_->ShownPanel() && network_->ShownPanel()->IsOpen(); }));
    WatchAndClose("ads-interstitial-panel");
    EXPECT_TRUE(RunUntil([&] { return GameHeard("ShowInterstitialAd;Success") || GameHeard("5;Success"); }))
        << ::testing::PrintToString(gameLines_);

    EXPECT_EQ(std::count(asked.begin(), asked.end(), GameHubCommand::ShowRewardedAd), 1);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), GameHubCommand::ShowInterstitialAd), 1);
    provider.Unbind();
    handler.Dispose();
}

}  // namespace
