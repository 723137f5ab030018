#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "app/devbackend/DevBackend.h"
#include "hub/remoteconfig/GameAnalyticsRemoteConfigDirector.h"
#include "hub/remoteconfig/GameAnalyticsSimulation.h"
#include "hub/core/HubSettings.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/FrameDriver.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/TempDir.h"

using hub::GameAnalyticsRemoteConfigDirector;
using hub::HubRemoteConfig;
using platform::SimulatedGameAnalytics;

namespace {

class RemoteConfigDirectorTest : public ::testing::Test {
protected:
    RemoteConfigDirectorTest() { SetReadyLimit(5.0); }
    ~RemoteConfigDirectorTest() override {
        if (backend_) backend_->Stop();
        hub::HubSettings::ResetCurrent();
    }

    static void SetReadyLimit(double seconds) {
        auto settings = hub::HubSettings::Current();
        settings.SetRemoteConfigReadyTimeoutSeconds(seconds);
        hub::HubSettings::SetCurrent(settings);
    }

    std::shared_ptr<const HubRemoteConfig> Build(GameAnalyticsRemoteConfigDirector& director) {
        const auto task = director.InitializeRemoteConfigAsync({});
        EXPECT_TRUE(testsupport::RunFramesUntil(driver_, [&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // Starts a development backend over a content folder holding `remoteConfig`
    // as remote-config.json (none when empty).
    std::string StartBackend(const std::string& remoteConfig) {
        if (!remoteConfig.empty()) std::ofstream(content_.Path() / "remote-config.json") << remoteConfig;
        hub::DevBackendOptions options;
        options.contentFolder = content_.Path();
        backend_ = std::make_unique<hub::DevBackend>(std::move(options));
        backend_->Start(0);
        return backend_->Address() + "/remote-config.json";
    }

    platform::FrameDriver driver_;
    testsupport::ScopedLogCapture log_;
    std::shared_ptr<SimulatedGameAnalytics> sdk_ = std::make_shared<SimulatedGameAnalytics>();
    testsupport::TempDir content_;
    std::unique_ptr<hub::DevBackend> backend_;
};

TEST_F(RemoteConfigDirectorTest, StartingWaitsForTheLibraryAndHappensOnce) {
    sdk_->SetInitializeAnswer(SimulatedGameAnalytics::Answer::AfterFrames(3));
    GameAnalyticsRemoteConfigDirector director(sdk_);
    const auto first = director.InitializeSdkAsync({});
    driver_.Step(2);
    EXPECT_FALSE(first.IsCompleted());
    driver_.Step(2);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(sdk_->Calls(),
              (std::vector<std::string>{"SetEnabledInfoLog:False", "SubscribeMaxImpressions", "Initialize"}));

    EXPECT_TRUE(director.InitializeSdkAsync({}).IsCompletedSuccessfully()) << "a start already requested";
    EXPECT_EQ(sdk_->Calls().size(), 3u);
}

TEST_F(RemoteConfigDirectorTest, ALibraryThatNeverStartsKeepsTheStartPending) {
    sdk_->SetInitializeAnswer(SimulatedGameAnalytics::Answer::Never());
    GameAnalyticsRemoteConfigDirector director(sdk_);
    const auto start = director.InitializeSdkAsync({});
    driver_.Step(100);
    EXPECT_FALSE(start.IsCompleted());
    director.Dispose();
    EXPECT_FALSE(sdk_->OnInitialized().HasHandlers());
    EXPECT_FALSE(sdk_->OnRemoteConfigsUpdated().HasHandlers());
}

TEST_F(RemoteConfigDirectorTest, WithoutRemoteTextsEveryDefaultStandsWithAWarningEach) {
    GameAnalyticsRemoteConfigDirector director(sdk_);
    director.InitializeSdkAsync({}).Forget();
    EXPECT_EQ(director.RemoteConfig(), nullptr);
    const auto config = Build(director);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(director.RemoteConfig(), config);
    EXPECT_EQ(log_->CountContaining("Null GA Remote Value: "), HubRemoteConfig::ValueCount);
    EXPECT_TRUE(log_->Contains("Null GA Remote Value: test_group"));
    EXPECT_EQ(config->UserTestedGroup.Value, "null");
    EXPECT_TRUE(config->IsAdEnabled.Value);
    EXPECT_TRUE(log_->Contains("[RemoteConfig] Key: is_ad_enabled, GA Raw Value: '', Is Empty: True"));
    EXPECT_TRUE(log_->Contains("LinuxPlayer: AdDelay={Key=ad_delay;Value=60}; "));
}

TEST_F(RemoteConfigDirectorTest, RemoteTextsReplaceTheirDefaultsAndABadOneKeepsItsDefault) {
    sdk_->SetRemoteValues({{"is_ad_enabled", "FALSE"},
                           {"ad_delay", " 30 "},
                           {"afk_ad_delay", "30s"},
                           {"menu_int_on_ent", "yes"},
                           {"ph_banner", "True"},
                           {"test_group", "B"}});
    GameAnalyticsRemoteConfigDirector director(sdk_);
    director.InitializeSdkAsync({}).Forget();
    const auto config = Build(director);
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->IsAdEnabled.Value);
    EXPECT_EQ(config->AdDelay.Value, 30);
    EXPECT_EQ(config->AfkAdDelay.Value, 15) << "unreadable: the default stays";
    EXPECT_FALSE(config->MenuAdOnEnter.Value);
    EXPECT_TRUE(config->PlayhopBannerView.Value) << "values after the bad ones are read";
    EXPECT_EQ(config->UserTestedGroup.Value, "B");
    EXPECT_TRUE(log_->Contains("[RemoteConfig] Malformed value for afk_ad_delay: '30s'"));
    EXPECT_TRUE(log_->Contains("[RemoteConfig] Malformed value for menu_int_on_ent: 'yes'"));
    EXPECT_TRUE(log_->Contains("[RemoteConfig] Key: is_ad_enabled, GA Raw Value: 'FALSE', Is Empty: False"));
    EXPECT_TRUE(log_->Contains("[RemoteConfig] After parsing - Key: is_ad_enabled, Successfully parsed from 'FALSE'"));
    EXPECT_EQ(log_->CountContaining("[RemoteConfig] Key: "), 1u) << "only for is_ad_enabled";
    EXPECT_EQ(log_->CountContaining("Null GA Remote Value: "), HubRemoteConfig::ValueCount - 6);
}

TEST_F(RemoteConfigDirectorTest, ValuesThatNeverGetReadyGiveTheDefaultsAfterTheTimeLimit) {
    SetReadyLimit(2.0);
    sdk_->SetRemoteValues({{"ad_delay", "5"}});
    sdk_->SetRemoteAnswer(SimulatedGameAnalytics::Answer::Never());
    GameAnalyticsRemoteConfigDirector director(sdk_);
    director.InitializeSdkAsync({}).Forget();
    const auto task = director.InitializeRemoteConfigAsync({});
    driver_.Advance(1.9);
    EXPECT_FALSE(task.IsCompleted());
    driver_.Advance(0.2);
    ASSERT_TRUE(task.IsCompleted());
    ASSERT_NE(task.Result(), nullptr);
    EXPECT_EQ(task.Result()->AdDelay.Value, 60);
    EXPECT_TRUE(log_->Contains("[RemoteConfig] Remote configuration not ready after 2 s; defaults used"));
}

TEST_F(RemoteConfigDirectorTest, ValuesArrivingLateAreWaitedForAndACancelledWaitGivesNothing) {
    sdk_->SetRemoteValues({{"ad_delay", "5"}});
    sdk_->SetRemoteAnswer(SimulatedGameAnalytics::Answer::AfterFrames(30));
    GameAnalyticsRemoteConfigDirector director(sdk_);
    director.InitializeSdkAsync({}).Forget();

    platform::CancellationTokenSource cancel;
    const auto cancelled = director.InitializeRemoteConfigAsync(cancel.Token());
    const auto waiting = director.InitializeRemoteConfigAsync({});
    driver_.Step(5);
    cancel.Cancel();
    driver_.Step(2);
    ASSERT_TRUE(cancelled.IsCompletedSuccessfully());
    EXPECT_EQ(cancelled.Result(), nullptr);
    EXPECT_EQ(director.RemoteConfig(), nullptr) << "a cancelled build leaves the values as they were";
    EXPECT_FALSE(waiting.IsCompleted());

    driver_.Step(30);
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_EQ(waiting.Result()->AdDelay.Value, 5);
    EXPECT_TRUE(log_->Contains("[HubEvent] Remote Config Update Event!"));
}

TEST_F(RemoteConfigDirectorTest, TheShippedResourceFileIsASource) {
    auto settings = hub::HubSettings::Current();
    ASSERT_EQ(settings.RemoteConfigValues(), "RemoteConfig.json");
    GameAnalyticsRemoteConfigDirector director(hub::MakeGameAnalyticsSimulation(settings));
    director.InitializeSdkAsync({}).Forget();
    const auto config = Build(director);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(log_->CountContaining("Null GA Remote Value: "), HubRemoteConfig::ValueCount - 8);

    settings.SetRemoteConfigValues("NoSuchRemoteConfig.json");
    const auto missing = hub::MakeGameAnalyticsSimulation(settings);
    EXPECT_TRUE(log_->Contains("[GameAnalytics] Remote values file NoSuchRemoteConfig.json not read"));
}

TEST_F(RemoteConfigDirectorTest, AFileOfValuesIsRead) {
    const auto file = content_.Path() / "values.json";
    std::ofstream(file) << R"({"ad_delay": 12, "is_ad_enabled": false, "test_group": "C"})";
    sdk_->LoadRemoteValuesFile(file);
    GameAnalyticsRemoteConfigDirector director(sdk_);
    director.InitializeSdkAsync({}).Forget();
    const auto config = Build(director);
    EXPECT_EQ(config->AdDelay.Value, 12) << "a number member reads as its text";
    EXPECT_FALSE(config->IsAdEnabled.Value);
    EXPECT_EQ(config->UserTestedGroup.Value, "C");

    std::ofstream(file, std::ios::trunc) << "[1, 2]";
    EXPECT_THROW(sdk_->LoadRemoteValuesFile(file), platform::FormatException);
}

TEST_F(RemoteConfigDirectorTest, TheDevelopmentBackendServesTheValues) {
    const std::string url = StartBackend(R"({"ad_delay": "25", "config_link_7": "${BASE}/catalog.json"})");
    auto settings = hub::HubSettings::Current();
    settings.SetRemoteConfigValues(url);
    GameAnalyticsRemoteConfigDirector director(hub::MakeGameAnalyticsSimulation(settings));
    director.InitializeSdkAsync({}).Forget();
    const auto config = Build(director);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->AdDelay.Value, 25);
    EXPECT_EQ(config->ConfigLink.Value, backend_->Address() + "/catalog.json");
    EXPECT_EQ(backend_->Requests(), (std::vector<std::string>{"/remote-config.json"}));
}

TEST_F(RemoteConfigDirectorTest, ABackendWithoutValuesOrFailingLeavesTheDefaults) {
    SetReadyLimit(1.0);
    const std::string url = StartBackend("");
    auto empty = std::make_shared<SimulatedGameAnalytics>();
    empty->FetchRemoteValuesFrom(url);
    GameAnalyticsRemoteConfigDirector director(empty);
    director.InitializeSdkAsync({}).Forget();
    const auto config = Build(director);
    EXPECT_EQ(config->AdDelay.Value, 60);
    EXPECT_FALSE(log_->Contains("not ready after")) << "the empty object is an answer";

    const auto fault = hub::BackendFault::TryMake("/remote-config.json", "503");
    backend_->AddFault(*fault);
    auto failing = std::make_shared<SimulatedGameAnalytics>();
    failing->FetchRemoteValuesFrom(url);
    GameAnalyticsRemoteConfigDirector second(failing);
    second.InitializeSdkAsync({}).Forget();
    const auto fallback = Build(second);
    EXPECT_EQ(fallback->AdDelay.Value, 60);
    EXPECT_TRUE(testsupport::RunFramesUntil(driver_, [&] {
        return log_->Contains("[GameAnalytics] Remote configuration from " + url + " not available");
    }));
    EXPECT_TRUE(log_->Contains("not ready after 1 s; defaults used"));
}

}  // namespace
