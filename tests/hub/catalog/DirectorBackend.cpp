#include "tests/hub/catalog/DirectorBackend.h"

#include <chrono>

#include "hub/ads/AdsStub.h"
#include "hub/analytics/AnalyticsStub.h"
#include "hub/core/HubSettings.h"
#include "hub/runtime/OrientationDirector.h"
#include "platform/scene/Screen.h"
#include "platform/sdk/android/AndroidJavaBridge.h"
#include "platform/sdk/android/SimulatedAndroidApp.h"
#include "platform/sdk/android/SimulatedEnginePlayer.h"

namespace catalogtest {

DirectorBackendTest::DirectorBackendTest()
    : remoteConfig_(std::make_shared<hub::GameAnalyticsRemoteConfigDirector>(sdk_)),
      selection_(std::make_shared<hub::ServerSelectionDirector>(loader_)) {
    platform::AndroidJavaBridge::Instance().Reset();
    platform::Screen::SetOrientation(platform::ScreenOrientation::LandscapeLeft);
}

DirectorBackendTest::~DirectorBackendTest() { platform::AndroidJavaBridge::Instance().Reset(); }

void DirectorBackendTest::BuildRemoteConfig(std::map<std::string, std::string> values) {
    sdk_->SetRemoteValues(std::move(values));
    remoteConfig_->InitializeSdkAsync({}).Forget();
    EXPECT_NE(Await(remoteConfig_->InitializeRemoteConfigAsync({})), nullptr);
}

void DirectorBackendTest::MakeFreshOrganicInstall() {
    BuildRemoteConfig({{"is_ad_enabled", "false"}});
    const auto app = platform::AndroidJavaBridge::Instance().Find<platform::SimulatedAndroidApp>(
        platform::SimulatedEnginePlayer::ActivityClassName);
    ASSERT_NE(app, nullptr);
    auto device = app->State();
    const auto now = std::chrono::system_clock::now() - std::chrono::minutes(10);
    device.firstInstallTime =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    app->SetState(device);
}

void DirectorBackendTest::SelectBackend() {
    auto settings = hub::HubSettings::Current();
    settings.SetBackendCandidates({backend_->Address()});
    hub::HubSettings::SetCurrent(settings);
    ASSERT_TRUE(Await(selection_->SelectServer({})));
}

std::shared_ptr<hub::HubCatalogDirector> DirectorBackendTest::MakeCatalogDirector() {
    return std::make_shared<hub::HubCatalogDirector>(loader_, std::make_shared<hub::OrientationDirector>(),
                                                     std::make_shared<hub::AnalyticsStub>(), selection_,
                                                     std::make_shared<hub::AdsStub>(), remoteConfig_);
}

std::shared_ptr<hub::HubCategoryDirector> DirectorBackendTest::MakeCategoryDirector() {
    return std::make_shared<hub::HubCategoryDirector>(loader_, std::make_shared<hub::OrientationDirector>(),
                                                      std::make_shared<hub::AnalyticsStub>(), selection_,
                                                      std::make_shared<hub::AdsStub>(), remoteConfig_);
}

std::string DirectorBackendTest::Games(const hub::GameContainer& container) {
    std::string text;
    for (const auto& game : container.games) {
        std::string id = game->bundle;
        if (id.starts_with("com.test.")) id = id.substr(9);
        text += (text.empty() ? "" : ",") + id;
    }
    return text;
}

std::string DirectorBackendTest::Outline(const std::vector<std::shared_ptr<hub::GameContainer>>& containers,
                                         bool byId) {
    std::string text;
    for (const auto& container : containers)
        text += (text.empty() ? "" : "|") + (byId ? container->id : container->name).value_or("?") + ":" +
                Games(*container);
    return text;
}

}  // namespace catalogtest
