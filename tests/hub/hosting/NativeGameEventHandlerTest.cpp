#include "hub/hosting/NativeGameEventHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/KeyValueContainer.h"
#include "hub/ads/AdsStub.h"
#include "hub/analytics/AnalyticsStub.h"
#include "hub/hosting/UnsupportedAnalyticsEventData.h"
#include "hub/hosting/UnsupportedGameHubCommand.h"
#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/hub/hosting/HostingFakes.h"
#include "tests/hub/localgames/MockAnalyticsDirector.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using hub::AdInfo;
using hub::AdPlace;
using hub::AdType;
using hub::AnalyticsAction;
using hub::ErrorInfo;
using hub::NativeGameEventHandler;
using hostingtest::RecordingWebGame;
using Quorvane::GameHubCommand;
using platform::PlayerPrefs;
using Sent = RecordingWebGame::Sent;
using ::testing::_;
using ::testing::InSequence;
using ::testing::Invoke;

constexpr const char* Bundle = "com.mossfern.tidepool";

class PreferencesTest : public ::testing::Test {
protected:
    PreferencesTest() { PlayerPrefs::SetStorageFolder(dir.Path()); }
    ~PreferencesTest() override { PlayerPrefs::SetStorageFolder({}); }

    testsupport::TempDir dir;
    std::shared_ptr<RecordingWebGame> webGame = std::make_shared<RecordingWebGame>();
};

// The reduced composition's directors and the real preferences store.
class NativeGameEventHandlerStubTest : public PreferencesTest {
protected:
    testsupport::ScopedLogCapture log;
    std::shared_ptr<hub::GamePreviewModel> model = hostingtest::TidePoolModel();
    NativeGameEventHandler handler{webGame, std::make_shared<hub::AdsStub>(),
                                   std::make_shared<hub::AnalyticsStub>(), model};
};

TEST_F(NativeGameEventHandlerStubTest, SavedValuesAreLoadedBackUnderTheGamesOwnKeys) {
    handler.ProcessOnReceiveEvent(GameHubCommand::SaveValue, R"({"key":"level","value":"7"})");
    EXPECT_TRUE(webGame->sent.empty());
    EXPECT_EQ(PlayerPrefs::GetString("com.mossfern.tidepool_level"), "7");

    handler.ProcessOnReceiveEvent(GameHubCommand::LoadSavableValue, R"({"key":"level","value":"0"})");
    handler.ProcessOnReceiveEvent(GameHubCommand::LoadSavableValue, R"({"key":"coins","value":"10"})");
    EXPECT_EQ(webGame->sent, (std::vector<Sent>{{GameHubCommand::LoadSavableValue, "7"},
                                                {GameHubCommand::LoadSavableValue, "10"}}));

    // Another version of the game shares the values; another game does not see them.
    auto nextVersion = hostingtest::TidePoolModel();
    nextVersion->Version = hub::GameVersion::TryParse("2.0");
    auto otherGame = hostingtest::TidePoolModel();
    otherGame->bundle = "com.mossfern.lanterns";
    for (const auto& [other, expected] : {std::pair{nextVersion, "7"}, std::pair{otherGame, "0"}}) {
        auto otherHost = std::make_shared<RecordingWebGame>();
        NativeGameEventHandler otherHandler(otherHost, std::make_shared<hub::AdsStub>(),
                                            std::make_shared<hub::AnalyticsStub>(), other);
        otherHandler.ProcessOnReceiveEvent(GameHubCommand::LoadSavableValue,
                                           R"({"key":"level","value":"0"})");
        EXPECT_EQ(otherHost->sent, (std::vector<Sent>{{GameHubCommand::LoadSavableValue, expected}}));
    }
}

TEST_F(NativeGameEventHandlerStubTest, ClosingTheGameWritesItsSavedValuesToDisk) {
    handler.ProcessOnReceiveEvent(GameHubCommand::SaveValue, R"({"key":"level","value":"9"})");
    handler.Dispose();
    PlayerPrefs::SetStorageFolder(dir.Path());  // read back what reached the disk
    EXPECT_EQ(PlayerPrefs::GetString("com.mossfern.tidepool_level"), "9");
}

TEST_F(NativeGameEventHandlerStubTest, AnyTextIsSavedAndLoadedUnchanged) {
    const std::string value = "a;b;\"quoted\" \\ line\nbreak \xc3\xa9 \xf0\x9f\x99\x82";
    Quorvane::KeyValueContainer<std::string, std::string> save{"notes;1", value};
    handler.ProcessOnReceiveEvent(GameHubCommand::SaveValue, save.ToJson());
    PlayerPrefs::Save();
    PlayerPrefs::SetStorageFolder(dir.Path());  // read back what reached the disk

    Quorvane::KeyValueContainer<std::string, std::string> load{"notes;1", ""};
    handler.ProcessOnReceiveEvent(GameHubCommand::LoadSavableValue, load.ToJson());
    EXPECT_EQ(webGame->sent, (std::vector<Sent>{{GameHubCommand::LoadSavableValue, value}}));
}

TEST_F(NativeGameEventHandlerStubTest, AMissingOrUnreadablePayloadIsAnErrorAndStoresNothing) {
    struct Case {
        const char* name;
        std::optional<std::string> values;
        bool nullContainer;
    };
    const std::vector<Case> cases{
        {"no payload (\"null\" in the message)", std::nullopt, true},
        {"empty payload", "", true},
        {"blank payload", "  ", true},
        {"JSON null", "null", true},
        {"not JSON", R"({"key":"level")", false},
        {"not an object", R"(["level","7"])", false},
    };
    for (const auto command : {GameHubCommand::SaveValue, GameHubCommand::LoadSavableValue}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(platform::ToString(command) + ": " + c.name);
            try {
                handler.ProcessOnReceiveEvent(command, c.values);
                ADD_FAILURE() << "no error";
            } catch (const platform::ArgumentNullException& error) {
                EXPECT_TRUE(c.nullContainer);
                EXPECT_EQ(error.ParamName(), "data");
                EXPECT_EQ(error.Message(), "Null KeyValue container");
            } catch (const platform::FormatException&) {
                EXPECT_FALSE(c.nullContainer);
            }
        }
    }
    EXPECT_TRUE(webGame->sent.empty());
    PlayerPrefs::Save();
    EXPECT_FALSE(PlayerPrefs::HasKey("com.mossfern.tidepool_"));
    EXPECT_FALSE(PlayerPrefs::HasKey("com.mossfern.tidepool_level"));
}

TEST_F(NativeGameEventHandlerStubTest, TheStubShowsEveryAdAtOnceAndTheGameHearsSuccess) {
    handler.ProcessOnReceiveEvent(GameHubCommand::ShowRewardedAd, std::nullopt);
    handler.ProcessOnReceiveEvent(GameHubCommand::ShowInterstitialAd, std::nullopt);
    // The stub never reports a rewarded start, and always denies interstitials,
    // so only the rewarded request is reported as clicked.
    EXPECT_EQ(webGame->sent, (std::vector<Sent>{{GameHubCommand::ShowRewardedAd, "Success"},
                                                {GameHubCommand::ShowInterstitialAd, "Success"}}));
    const std::string emptyAd =
        "AdInfo { AdPlatform = , NetworkName = , AdUnitIdentifier = , Placement = , Currency = , "
        "Revenue = 0, AdFormat =  }";
    EXPECT_EQ(log->CountContaining("Show RewardedVideo ad from com.mossfern.tidepool"), 1u);
    EXPECT_EQ(log->CountContaining("Show Interstitial ad from"), 0u);
    EXPECT_EQ(log->CountContaining("Show RewardedVideo ad in SdkGame from com.mossfern.tidepool by " + emptyAd), 1u);
    EXPECT_EQ(log->CountContaining("Show Interstitial ad in SdkGame from com.mossfern.tidepool by " + emptyAd), 1u);
}

TEST_F(NativeGameEventHandlerStubTest, ForwardsAnalyticsRecordsOfTypeZeroAndOneUnchanged) {
    const std::string fps = R"({"Type":1,"AvgFps":60,"Fps20":0.02,"Fps30":0.1})";
    const std::string undefinedKind = R"({"Type":0,"AvgFps":58.5,"Fps20":0,"Fps30":0.05})";
    handler.ProcessOnReceiveEvent(GameHubCommand::Analytics, fps);
    handler.ProcessOnReceiveEvent(GameHubCommand::Analytics, undefinedKind);
    EXPECT_TRUE(log->Contains("Fps report from com.mossfern.tidepool:1.2.3 as " + fps));
    EXPECT_TRUE(log->Contains("Fps report from com.mossfern.tidepool:1.2.3 as " + undefinedKind));
    EXPECT_TRUE(webGame->sent.empty());
}

TEST_F(NativeGameEventHandlerStubTest, PingIsAnsweredPong) {
    handler.ProcessOnReceiveEvent(GameHubCommand::Ping, std::nullopt);
    EXPECT_EQ(webGame->sent, (std::vector<Sent>{{GameHubCommand::Ping, "Pong"}}));
}

// Recorded analytics and an ad director the test answers by hand.
class NativeGameEventHandlerTest : public PreferencesTest {
protected:
    std::shared_ptr<::testing::StrictMock<localgamestest::MockAnalyticsDirector>> analytics =
        std::make_shared<::testing::StrictMock<localgamestest::MockAnalyticsDirector>>();
    std::shared_ptr<hostingtest::ScriptedAdsDirector> ads =
        std::make_shared<hostingtest::ScriptedAdsDirector>();
    std::unique_ptr<NativeGameEventHandler> handler = std::make_unique<NativeGameEventHandler>(
        webGame, ads, analytics, hostingtest::TidePoolModel());
};

AdInfo ShownAd() {
    AdInfo ad;
    ad.AdPlatform = "AdMob";
    ad.NetworkName = "Google";
    ad.AdUnitIdentifier = "unit-7";
    ad.Currency = "USD";
    ad.Revenue = 0.0015;
    ad.AdFormat = "Rewarded";
    return ad;
}

TEST_F(NativeGameEventHandlerTest, ARewardedAdThatIsWatchedAnswersStartedThenSuccess) {
    EXPECT_CALL(*analytics, HandleAdStartOpening(AnalyticsAction::Clicked, AdType::RewardedVideo, Bundle));
    handler->ProcessOnReceiveEvent(GameHubCommand::ShowRewardedAd, std::nullopt);
    ASSERT_EQ(ads->rewardedRequests, 1);
    EXPECT_TRUE(webGame->sent.empty());

    ads->rewardedStarted();
    EXPECT_EQ(webGame->sent, (std::vector<Sent>{{GameHubCommand::ShowRewardedAd, "Started"}}));

    EXPECT_CALL(*analytics, ShowAdResult(AnalyticsAction::Show, AdType::RewardedVideo, AdPlace::SdkGame,
                                         Bundle, "1.2.3", ShownAd(), ErrorInfo{}))
        .WillOnce(Invoke([this](auto&&...) { EXPECT_EQ(webGame->sent.size(), 1u); }));
    ads->rewardedWatched(ShownAd());
    EXPECT_EQ(webGame->sent, (std::vector<Sent>{{GameHubCommand::ShowRewardedAd, "Started"},
                                                {GameHubCommand::ShowRewardedAd, "Success"}}));
}

TEST_F(NativeGameEventHandlerTest, ARewardedAdThatFailsToDisplayAnswersOnlyFailed) {
    EXPECT_CALL(*analytics, HandleAdStartOpening(AnalyticsAction::Clicked, AdType::RewardedVideo, Bundle));
    handler->ProcessOnReceiveEvent(GameHubCommand::ShowRewardedAd, std::nullopt);
    ads->rewardedFailed();
    EXPECT_EQ(webGame->sent, (std::vector<Sent>{{GameHubCommand::ShowRewardedAd, "Failed"}}));
}

TEST_F(NativeGameEventHandlerTest, AnInterstitialIsReportedAsClickedOnlyWhenNotDenied) {
    {
        InSequence order;
        EXPECT_CALL(*analytics, HandleAdStartOpening(AnalyticsAction::Clicked, AdType::Interstitial, Bundle))
            .WillOnce(Invoke([this](auto&&...) { EXPECT_EQ(ads->interstitialRequests, 0); }));
        EXPECT_CALL(*analytics, ShowAdResult(AnalyticsAction::Show, AdType::Interstitial, AdPlace::SdkGame,
                                             Bundle, "1.2.3", ShownAd(), ErrorInfo{}));
    }
    handler->ProcessOnReceiveEvent(GameHubCommand::ShowInterstitialAd, std::nullopt);
    ads->interstitialPaid(ShownAd());

    ads->denied = true;
    const ErrorInfo error{"No fill"};
    EXPECT_CALL(*analytics, ShowAdResult(AnalyticsAction::FailedShow, AdType::Interstitial,
                                         AdPlace::SdkGame, Bundle, "1.2.3", AdInfo{}, error));
    handler->ProcessOnReceiveEvent(GameHubCommand::ShowInterstitialAd, std::nullopt);
    EXPECT_EQ(ads->interstitialRequests, 2);
    ads->interstitialError(error);

    EXPECT_EQ(webGame->sent, (std::vector<Sent>{{GameHubCommand::ShowInterstitialAd, "Success"},
                                                {GameHubCommand::ShowInterstitialAd, "Failed"}}));
}

TEST_F(NativeGameEventHandlerTest, ARequestTheDirectorDeclinesGetsNoAnswer) {
    EXPECT_CALL(*analytics, HandleAdStartOpening(_, _, _)).Times(2);
    handler->ProcessOnReceiveEvent(GameHubCommand::ShowInterstitialAd, std::nullopt);
    handler->ProcessOnReceiveEvent(GameHubCommand::ShowRewardedAd, std::nullopt);
    EXPECT_TRUE(webGame->sent.empty());
}

TEST_F(NativeGameEventHandlerTest, AdCallbacksAfterDisposalStillAnswerTheGame) {
    EXPECT_CALL(*analytics, HandleAdStartOpening(_, _, _)).Times(2);
    EXPECT_CALL(*analytics, ShowAdResult(AnalyticsAction::Show, _, _, Bundle, "1.2.3", _, _)).Times(2);
    handler->ProcessOnReceiveEvent(GameHubCommand::ShowInterstitialAd, std::nullopt);
    handler->ProcessOnReceiveEvent(GameHubCommand::ShowRewardedAd, std::nullopt);
    handler->Dispose();
    handler->Dispose();
    handler.reset();

    ads->interstitialPaid(ShownAd());
    ads->rewardedStarted();
    ads->rewardedWatched(ShownAd());
    EXPECT_EQ(webGame->sent, (std::vector<Sent>{{GameHubCommand::ShowInterstitialAd, "Success"},
                                                {GameHubCommand::ShowRewardedAd, "Started"},
                                                {GameHubCommand::ShowRewardedAd, "Success"}}));
}

TEST_F(NativeGameEventHandlerTest, AnalyticsRecordsAreForwardedWithTheGamesBundleAndVersion) {
    const std::string fps = R"({"Type":1,"AvgFps":60,"Fps20":0.02,"Fps30":0.1})";
    EXPECT_CALL(*analytics, FpsReport(fps, Bundle, "1.2.3"));
    handler->ProcessOnReceiveEvent(GameHubCommand::Analytics, fps);
}

TEST_F(NativeGameEventHandlerTest, AnalyticsPayloadsThatAreNoRecordAreRejected) {
    const std::vector<std::optional<std::string>> payloads{
        R"({"Type":2,"AvgFps":60})",
        R"({"AvgFps":60,"Fps20":0.02,"Fps30":0.1})",
        R"({"Type":"1"})",
        "",
        std::nullopt,
        "fps=60",
    };
    for (const auto& values : payloads) {
        SCOPED_TRACE(values.value_or("(none)"));
        try {
            handler->ProcessOnReceiveEvent(GameHubCommand::Analytics, values);
            ADD_FAILURE() << "no error";
        } catch (const hub::UnsupportedAnalyticsEventData& error) {
            EXPECT_EQ(error.Message(), "Unsupported analytics json: " + values.value_or(""));
        }
    }
}

TEST_F(NativeGameEventHandlerTest, CommandsTheHubDoesNotTakeAreRejectedByName) {
    const std::vector<std::pair<GameHubCommand, const char*>> cases{
        {GameHubCommand::PurchaseExternalProduct, "PurchaseExternalProduct"},
        {GameHubCommand::ThrowExceptionDetected, "ThrowExceptionDetected"},
        {static_cast<GameHubCommand>(42), "42"},
        {static_cast<GameHubCommand>(255), "255"},
    };
    for (const auto& [command, message] : cases) {
        SCOPED_TRACE(message);
        try {
            handler->ProcessOnReceiveEvent(command, R"({"key":"gems","value":2})");
            ADD_FAILURE() << "no error";
        } catch (const hub::UnsupportedGameHubCommand& error) {
            EXPECT_EQ(error.Message(), message);
        }
    }
    EXPECT_TRUE(webGame->sent.empty());
}

TEST_F(NativeGameEventHandlerTest, LifecycleAndBannerCommandsDoNothing) {
    for (const auto command : {GameHubCommand::Unknown, GameHubCommand::SystemInitialize,
                               GameHubCommand::CloseGame, GameHubCommand::ShowBannerAd}) {
        handler->ProcessOnReceiveEvent(command, std::nullopt);
        handler->ProcessOnReceiveEvent(command, R"({"key":"level","value":"7"})");
    }
    EXPECT_TRUE(webGame->sent.empty());
    EXPECT_EQ(ads->interstitialRequests + ads->rewardedRequests, 0);
    EXPECT_EQ(webGame->closed, 0);
}

TEST(NativeGameEventHandlerConstructionTest, EveryDependencyIsRequired) {
    const auto webGame = std::make_shared<RecordingWebGame>();
    const auto ads = std::make_shared<hub::AdsStub>();
    const auto analytics = std::make_shared<hub::AnalyticsStub>();
    const auto model = hostingtest::TidePoolModel();
    const auto paramOf = [](auto&& make) {
        try {
            make();
        } catch (const platform::ArgumentNullException& error) {
            return error.ParamName();
        }
        return std::string("(none)");
    };
    EXPECT_EQ(paramOf([&] { NativeGameEventHandler(nullptr, ads, analytics, model); }), "webGame");
    EXPECT_EQ(paramOf([&] { NativeGameEventHandler(webGame, nullptr, analytics, model); }), "adsDirector");
    EXPECT_EQ(paramOf([&] { NativeGameEventHandler(webGame, ads, nullptr, model); }), "analyticsDirector");
    EXPECT_EQ(paramOf([&] { NativeGameEventHandler(webGame, ads, analytics, nullptr); }), "model");
}

}  // namespace
