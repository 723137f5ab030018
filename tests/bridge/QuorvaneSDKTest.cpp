#include "bridge/QuorvaneSDK.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bridge/JsonProjectSettings.h"
#include "platform/core/Exception.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "tests/bridge/FakeHubTransport.h"
#include "tests/support/SceneScope.h"

namespace {

using Quorvane::GameHubCommand;
using Quorvane::MessageFields;
using Quorvane::QuorvaneSDK;
using Quorvane::ResultContext;

class QuorvaneSDKTest : public ::testing::Test {
protected:
    void SetUp() override {
        QuorvaneSDK::ResetStatic();
        QuorvaneSDK::CreateOnLoad();
        sdk = dynamic_cast<QuorvaneSDK*>(QuorvaneSDK::Instance());
        ASSERT_NE(sdk, nullptr);
        sdk->OnReceiveEvent().Add([this](GameHubCommand command, const std::string& values) {
            received.emplace_back(command, values);
        });
    }

    testsupport::SceneScope scope;
    QuorvaneSDK* sdk = nullptr;
    std::vector<std::pair<GameHubCommand, std::string>> received;
};

TEST_F(QuorvaneSDKTest, TheStartUpMakesOneKeptBridgeObjectAndInstallsTheJsonDefaults) {
    platform::SceneObject* object = platform::SceneObject::Find("QuorvaneSDK");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<QuorvaneSDK>(), sdk);
    EXPECT_EQ(object->GetScene(), &platform::SceneManager::KeptScene());

    const auto settings = Quorvane::JsonProjectSettings::DefaultSettings();
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->Converters.size(), 1u);
    EXPECT_NE(settings->Converters.front(), nullptr);

    QuorvaneSDK::CreateOnLoad();
    EXPECT_EQ(QuorvaneSDK::Instance(), sdk);
    EXPECT_EQ(platform::SceneObject::FindObjectsOfType<QuorvaneSDK>().size(), 1u);

    platform::SceneManager::RegisterScene("Next", [](platform::Scene&) {});
    platform::SceneManager::LoadScene("Next");
    EXPECT_EQ(platform::SceneObject::Find("QuorvaneSDK"), object);
    EXPECT_EQ(QuorvaneSDK::Instance(), sdk);
}

TEST_F(QuorvaneSDKTest, TheEarliestHookClearsTheInstanceAndDestructionToo) {
    QuorvaneSDK::ResetStatic();
    EXPECT_EQ(QuorvaneSDK::Instance(), nullptr);

    QuorvaneSDK::CreateOnLoad();
    auto* second = dynamic_cast<QuorvaneSDK*>(QuorvaneSDK::Instance());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, sdk);
    platform::SceneObject::DestroyImmediate(second->Object());
    EXPECT_EQ(QuorvaneSDK::Instance(), nullptr);
}

TEST_F(QuorvaneSDKTest, SplitsAHubTextAtItsFirstSeparatorOnly) {
    struct Case {
        const char* text;
        GameHubCommand command;
        const char* values;
    };
    const std::vector<Case> cases{
        {"Ping;Pong", GameHubCommand::Ping, "Pong"},
        {"ping;Pong", GameHubCommand::Ping, "Pong"},
        {"LOADSAVABLEVALUE;7", GameHubCommand::LoadSavableValue, "7"},
        {"SystemInitialize;", GameHubCommand::SystemInitialize, ""},
        {"LoadSavableValue;a;b;c", GameHubCommand::LoadSavableValue, "a;b;c"},
        {"LoadSavableValue;;", GameHubCommand::LoadSavableValue, ";"},
        {"11;Pong", GameHubCommand::Ping, "Pong"},
        {"nothing;x", GameHubCommand::Unknown, "x"},
        {"42;x", GameHubCommand::Unknown, "x"},
        {";x", GameHubCommand::Unknown, "x"},
        {"LoadSavableValue;\"q\" \\ \n \xc3\xa9 \xf0\x9f\x99\x82", GameHubCommand::LoadSavableValue,
         "\"q\" \\ \n \xc3\xa9 \xf0\x9f\x99\x82"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        received.clear();
        sdk->OnReceiveFromHub(c.text);
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].first, c.command);
        EXPECT_EQ(received[0].second, c.values);
    }
}

TEST_F(QuorvaneSDKTest, AHubTextWithoutSeparatorIsAnError) {
    try {
        sdk->OnReceiveFromHub("Ping");
        FAIL() << "no error";
    } catch (const platform::ArgumentException& error) {
        EXPECT_EQ(error.ParamName(), "eventData");
    }
    EXPECT_TRUE(received.empty());
}

TEST_F(QuorvaneSDKTest, TheInterstitialAnswerCompletesThePendingRequest) {
    const auto task = sdk->ShowInterstitialAdAsync();
    EXPECT_FALSE(task.IsCompleted());
    sdk->OnReceiveFromHub("ShowInterstitialAd;Success");
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), ResultContext::Success);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].second, "Success");

    const auto failed = sdk->ShowInterstitialAdAsync();
    sdk->OnReceiveFromHub("showinterstitialad;failed");
    EXPECT_EQ(failed.Result(), ResultContext::Failed);

    const auto unreadable = sdk->ShowInterstitialAdAsync();
    sdk->OnReceiveFromHub("ShowInterstitialAd;maybe");
    EXPECT_EQ(unreadable.Result(), ResultContext::Unknown);

    // With nothing pending the answer only reaches the listeners.
    sdk->OnReceiveFromHub("ShowInterstitialAd;Success");
    EXPECT_EQ(received.size(), 4u);
}

TEST_F(QuorvaneSDKTest, ANewInterstitialRequestOrTheObjectsEndCancelsThePendingOne) {
    const auto first = sdk->ShowInterstitialAdAsync();
    const auto second = sdk->ShowInterstitialAdAsync();
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_FALSE(second.IsCompleted());
    sdk->OnReceiveFromHub("ShowInterstitialAd;Success");
    EXPECT_EQ(second.Result(), ResultContext::Success);
    EXPECT_TRUE(first.IsCanceled());

    const auto third = sdk->ShowInterstitialAdAsync();
    platform::SceneObject::DestroyImmediate(sdk->Object());
    EXPECT_TRUE(third.IsCanceled());
}

class QuorvaneSDKPurchaseTest : public QuorvaneSDKTest {
protected:
    void SetUp() override {
        QuorvaneSDKTest::SetUp();
        sdk->PurchaseSuccessEvent().Add([this](const std::string& id) { succeeded.push_back(id); });
        sdk->PurchaseFailedEvent().Add(
            [this](const std::optional<std::string>& id) { failed.push_back(id); });
    }

    std::vector<std::string> succeeded;
    std::vector<std::optional<std::string>> failed;
};

TEST_F(QuorvaneSDKPurchaseTest, ReadsThePurchaseResultAsTheHubWroteIt) {
    struct Case {
        const char* values;
        std::optional<std::string> success;
        std::optional<std::optional<std::string>> failure;
    };
    const std::vector<Case> cases{
        {R"({"key":"gems_100","value":2})", "gems_100", std::nullopt},
        {R"({"key":"gems_100","value":3})", std::nullopt, std::optional<std::string>("gems_100")},
        {R"({"key":"gems_100","value":"Success"})", "gems_100", std::nullopt},
        {R"({"key":"gems_100","value":1})", std::nullopt, std::optional<std::string>("gems_100")},
        // A quote and a backslash in the id are JSON escapes and stay the id's own.
        {R"({"key":"pack \"gold\" \\ 1","value":2})", R"(pack "gold" \ 1)", std::nullopt},
        {R"({"key":"a;b","value":2})", "a;b", std::nullopt},
        {"null", std::nullopt, std::optional<std::string>()},
        {"", std::nullopt, std::optional<std::string>()},
        {R"({"key":"gems_100",)", std::nullopt, std::optional<std::string>()},
        {R"([1,2])", std::nullopt, std::optional<std::string>()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values);
        succeeded.clear();
        failed.clear();
        received.clear();
        sdk->OnReceiveFromHub(std::string("PurchaseExternalProduct;") + c.values);
        if (c.success) {
            EXPECT_EQ(succeeded, std::vector<std::string>{*c.success});
            EXPECT_TRUE(failed.empty());
        } else {
            EXPECT_TRUE(succeeded.empty());
            EXPECT_EQ(failed, std::vector<std::optional<std::string>>{*c.failure});
        }
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].first, GameHubCommand::PurchaseExternalProduct);
        EXPECT_EQ(received[0].second, c.values);
    }
}

TEST_F(QuorvaneSDKTest, SendsItsCommandsThroughTheTransport) {
    sdk->SendToHub(GameHubCommand::Ping, std::nullopt);  // no transport yet: nothing happens

    auto transport = std::make_shared<bridgetest::FakeHubTransport>();
    sdk->SetTransport(transport);
    sdk->SendToHub(GameHubCommand::SaveValue, R"({"key":"level","value":"7"})");
    sdk->SendToHub(GameHubCommand::SystemInitialize, std::nullopt);
    sdk->SendToHub(GameHubCommand::Ping, "");
    sdk->CloseGame();
    sdk->PurchaseProduct("gems_100");
    sdk->SendFpsAnalytics(R"({"Type":0})");

    const std::vector<std::pair<const char*, const char*>> expected{
        {"SaveValue", R"({"key":"level","value":"7"})"},
        {"SystemInitialize", "null"},
        {"Ping", ""},
        {"CloseGame", "null"},
        {"PurchaseExternalProduct", "gems_100"},
        {"Analytics", R"({"Type":0})"},
    };
    ASSERT_EQ(transport->sent.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(transport->sent[i].path, "message");
        EXPECT_EQ(transport->sent[i].fields,
                  (MessageFields{{"command", expected[i].first}, {"values", expected[i].second}}));
    }
}

}  // namespace
