#include <cstdio>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bridge/BridgePageScripts.h"
#include "bridge/FormBody.h"
#include "bridge/GameMessage.h"
#include "hub/localgames/LocalCachedGameData.h"
#include "hub/localgames/LocalGamesStructureDirector.h"
#include "tests/support/CiSkip.h"
#include "tests/hub/localgames/LocalGamesTest.h"
#include "tests/hub/localgames/WebBuildFixture.h"
#include "tests/support/SourceTree.h"

namespace localgamestest {

void PrintTo(WebBuildFixture::Variant variant, std::ostream* out) {
    *out << (variant == WebBuildFixture::Variant::Plain ? "Plain" : "Brotli");
}

}  // namespace localgamestest

namespace {

namespace fs = std::filesystem;
using localgamestest::WebBuildFixture;
using Quorvane::BridgePageScripts;

bool NodeAvailable() { return std::system("node --version >/dev/null 2>&1") == 0; }

std::string RunCommand(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    ::pclose(pipe);
    return output;
}

// The hub's page around the test build, run with the page functions the hub
// injects; every message is read back as the hub reads it.
class HubPageTest : public localgamestest::LocalGamesTest,
                    public ::testing::WithParamInterface<std::tuple<WebBuildFixture::Variant, const char*>> {
protected:
    nlohmann::json RunPage() {
        const auto [variant, mode] = GetParam();
        const auto game = Persistent() / "tides@1";
        WebBuildFixture::Materialize(variant, game);
        hub::LocalCachedGameData data;
        data.pathToRootFolder = game.string();
        data.indexHtmlPath = (game / "index.html").string();
        hub::LocalGamesStructureDirector().RestructureWebGlGameToHub(data);

        const nlohmann::json injected{
            {"scripts", {BridgePageScripts::SendFunctionBody, BridgePageScripts::MaximizeFunctionBody,
                         BridgePageScripts::MinimizeFunctionBody}},
            {"send", BridgePageScripts::SendToGameCall("Ping;Pong \"quoted\"\n")}};
        Write(Root() / "injected.json", injected.dump());
        const auto output = RunCommand("node '" +
                                (testsupport::SourceDir() / "tests/fixtures/hub-page-harness.js").string() +
                                "' '" + game.string() + "' '" + (Root() / "injected.json").string() + "' " +
                                mode + " 2>&1");
        auto result = nlohmann::json::parse(output, nullptr, false);
        EXPECT_FALSE(result.is_discarded()) << output;
        return result;
    }
};

Quorvane::GameMessage ReadMessage(const std::string& url) {
    constexpr std::string_view scheme = "hubview://";
    EXPECT_TRUE(url.starts_with(scheme)) << url;
    const auto rest = std::string_view(url).substr(scheme.size());
    const auto query = rest.find('?');
    return Quorvane::ReadGameMessage(rest.substr(0, query),
                                     Quorvane::DecodeFormBody(query == std::string_view::npos
                                                                  ? std::string_view()
                                                                  : rest.substr(query + 1)));
}

TEST_P(HubPageTest, LoadsTheBuildAndSpeaksTheBridge) {
    if (!NodeAvailable()) HUB_SKIP_OR_FAIL_ON_CI("node not installed");
    if (std::get<0>(GetParam()) == WebBuildFixture::Variant::Brotli && !WebBuildFixture::BrotliAvailable())
        HUB_SKIP_OR_FAIL_ON_CI("brotli tool not installed");
    const auto result = RunPage();
    ASSERT_FALSE(result.is_discarded());
    EXPECT_TRUE(result["engineInstance"].get<bool>());
    EXPECT_EQ(result["received"], nlohmann::json::array({"Ping;Pong \"quoted\"\n"}));

    std::vector<float> progress;
    std::vector<Quorvane::BridgeCommandMessage> commands;
    std::vector<std::string> logs;
    for (const auto& url : result["messages"]) {
        const auto message = ReadMessage(url.get<std::string>());
        if (const auto* p = std::get_if<Quorvane::ProgressMessage>(&message)) progress.push_back(p->value);
        if (const auto* c = std::get_if<Quorvane::BridgeCommandMessage>(&message)) commands.push_back(*c);
        if (const auto* l = std::get_if<Quorvane::DebugLogMessage>(&message)) {
            EXPECT_EQ(l->type, 3);
            logs.push_back(l->text);
        }
    }
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.3f, 0.7f, 1.0f}));
    EXPECT_EQ(commands, (std::vector<Quorvane::BridgeCommandMessage>{
                            {Quorvane::GameHubCommand::SystemInitialize, std::nullopt},
                            {Quorvane::GameHubCommand::Ping, std::nullopt}}));
    EXPECT_EQ(logs, (std::vector<std::string>{"Tide Pool started: Quorvane 1.0.0, 47 bytes of data",
                                              "From hub: Ping;Pong \"quoted\"\n"}));
}

INSTANTIATE_TEST_SUITE_P(
    Variants, HubPageTest,
    ::testing::Combine(::testing::Values(WebBuildFixture::Variant::Plain, WebBuildFixture::Variant::Brotli),
                       ::testing::Values("channel", "navigation")),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == WebBuildFixture::Variant::Plain ? "Plain" : "Brotli") +
               (std::string(std::get<1>(info.param)) == "channel" ? "Channel" : "Navigation");
    });

}  // namespace
