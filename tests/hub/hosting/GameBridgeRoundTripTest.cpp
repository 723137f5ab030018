// The game-side bridge object and the hub's command handler talking through
// stand-ins of the page: the game's messages travel as the page's send() encodes
// them, and the hub's answers arrive as the page function hands them on.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "bridge/FormBody.h"
#include "bridge/GameMessage.h"
#include "bridge/HubText.h"
#include "bridge/KeyValueContainer.h"
#include "bridge/QuorvaneSDK.h"
#include "hub/ads/AdsStub.h"
#include "hub/analytics/AnalyticsStub.h"
#include "hub/hosting/NativeGameEventHandler.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/hub/hosting/HostingFakes.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using Quorvane::GameHubCommand;
using Quorvane::QuorvaneSDK;
using Quorvane::ResultContext;

// The page's encodeURIComponent.
std::string EncodeUriComponent(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // isalnum needs a value in the range of unsigned char, and a negative char would not
        // format as two hex digits. The bytes C3 A9 become %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || std::string_view("-_.!~*'()").find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

// The game's send(path, fields): one URL query per message, read back into
// fields and handed to the hub's command handler.
class PageTransport : public Quorvane::IHubTransport {
public:
    // Held by reference, so the handler must outlive every use of the transport.
    explicit PageTransport(hub::NativeGameEventHandler& handler) : handler_(handler) {}

    void Send(std::string_view path, const Quorvane::MessageFields& fields) override {
        std::vector<std::string> pairs;
        for (const auto& [name, value] : fields) {
            // Both halves are encoded, so a & or = inside a value cannot split the query: a&b
            // travels as a%26b.
            pairs.push_back(EncodeUriComponent(name) + "=" + EncodeUriComponent(value));
        }
        const auto query = fmt::format("{}", fmt::join(pairs, "&"));
        const auto message = Quorvane::ReadGameMessage(path, Quorvane::DecodeFormBody(query));
        // std::get throws for any other kind of message, so a path that is not read as a command
        // fails the test.
        const auto& command = std::get<Quorvane::BridgeCommandMessage>(message);
        // Runs in the same call, so an answer is back at the bridge object before SendToHub
        // returns.
        handler_.ProcessOnReceiveEvent(command.command, command.values);
    }

private:
    hub::NativeGameEventHandler& handler_;
};

// The host's side: every answer reaches the bridge object as one hub text.
class PageWebGame : public hostingtest::RecordingWebGame {
public:
    void SendToGame(GameHubCommand eventCode, const std::string& eventValues) override {
        RecordingWebGame::SendToGame(eventCode, eventValues);
        if (sdk) sdk->OnReceiveFromHub(Quorvane::HubText(eventCode, eventValues));
    }

    QuorvaneSDK* sdk = nullptr;
};

// Closes the loop: the bridge object sends through PageTransport to the handler, the handler
// answers through webGame, and webGame passes the answer back to the bridge object, whose event
// fills received.
class GameBridgeRoundTripTest : public ::testing::Test {
protected:
    GameBridgeRoundTripTest() {
        platform::PlayerPrefs::SetStorageFolder(dir.Path());
        // The bridge object is kept in static state, so one left by an earlier test must go before
        // CreateOnLoad makes a new one.
        QuorvaneSDK::ResetStatic();
        QuorvaneSDK::CreateOnLoad();
        sdk = dynamic_cast<QuorvaneSDK*>(QuorvaneSDK::Instance());
        sdk->SetTransport(std::make_shared<PageTransport>(handler));
        webGame->sdk = sdk;
        sdk->OnReceiveEvent().Add([this](GameHubCommand command, const std::string& values) {
            received.emplace_back(command, values);
        });
    }
    // Runs before the members are destroyed, so PlayerPrefs stops pointing at the folder before
    // TempDir goes.
    ~GameBridgeRoundTripTest() override { platform::PlayerPrefs::SetStorageFolder({}); }

    testsupport::TempDir dir;
    testsupport::SceneScope scope{0.0};
    testsupport::ScopedLogCapture log;
    // Declared before handler, which takes it in its initializer; members are built in declaration
    // order.
    std::shared_ptr<PageWebGame> webGame = std::make_shared<PageWebGame>();
    hub::NativeGameEventHandler handler{webGame, std::make_shared<hub::AdsStub>(),
                                        std::make_shared<hub::AnalyticsStub>(),
                                        hostingtest::TidePoolModel()};
    QuorvaneSDK* sdk = nullptr;
    std::vector<std::pair<GameHubCommand, std::string>> received;
};

TEST_F(GameBridgeRoundTripTest, ASavedValueComesBackWholeEvenWithSeparatorsInIt) {
    // Mixes characters the layers treat specially: the semicolon of hub texts, the equals sign of
    // queries, the quotes and backslash of JSON. It also holds a newline and UTF-8 characters of
    // two and four bytes.
    const std::string value = "slot=3; gold=12; name=\"Mara\" \\ \xc3\xa9 \xf0\x9f\x90\x9a\nend";
    using Container = Quorvane::KeyValueContainer<std::string, std::string>;
    sdk->SendToHub(GameHubCommand::SaveValue, Container{"save", value}.ToJson());
    sdk->SendToHub(GameHubCommand::LoadSavableValue, Container{"save", "none"}.ToJson());
    // The second member of a load is the fallback: nothing is stored under other, so its own a;b
    // comes back. Saving gives no answer, hence two entries below.
    sdk->SendToHub(GameHubCommand::LoadSavableValue, Container{"other", "a;b"}.ToJson());
    EXPECT_EQ(received, (std::vector<std::pair<GameHubCommand, std::string>>{
                            {GameHubCommand::LoadSavableValue, value},
                            {GameHubCommand::LoadSavableValue, "a;b"}}));
}

TEST_F(GameBridgeRoundTripTest, PingsAndAdsAreAnsweredThroughTheBridgeObject) {
    sdk->SendToHub(GameHubCommand::Ping, std::nullopt);

    // Only waits for the answer; the next line sends the message, which is why received holds a
    // single interstitial entry.
    const auto interstitial = sdk->ShowInterstitialAdAsync();
    sdk->SendToHub(GameHubCommand::ShowInterstitialAd, std::nullopt);
    ASSERT_TRUE(interstitial.IsCompletedSuccessfully());
    EXPECT_EQ(interstitial.Result(), ResultContext::Success);

    sdk->SendToHub(GameHubCommand::ShowRewardedAd, std::nullopt);
    EXPECT_EQ(received, (std::vector<std::pair<GameHubCommand, std::string>>{
                            {GameHubCommand::Ping, "Pong"},
                            {GameHubCommand::ShowInterstitialAd, "Success"},
                            {GameHubCommand::ShowRewardedAd, "Success"}}));
}

TEST_F(GameBridgeRoundTripTest, TheFrameRateSamplesReachTheHubsAnalytics) {
    scope.Step();  // the first frame of a run lasts nothing
    QuorvaneSDK::CreateFpsCatcher();
    // 300 frames of 1/60 s plus a microsecond add up to about 5.0003 s; the extra keeps rounding
    // from ending just short of 5 s. The average, about 59.996, is reported as 60.
    for (int i = 0; i < 300; ++i) {
        scope.Frames().Clock().Advance(1.0 / 60 + 1e-6);
        scope.Step();
    }
    EXPECT_TRUE(log->Contains(
        R"(Fps report from com.mossfern.tidepool:1.2.3 as {"Type":0,"AvgFps":60,"Fps20":0,"Fps30":0})"));
}

}  // namespace
