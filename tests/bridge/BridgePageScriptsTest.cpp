#include "bridge/BridgePageScripts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <fstream>
#include <string>
#include <vector>

#include "bridge/HubText.h"
#include "bridge/ResultContext.h"
#include "tests/support/CiSkip.h"
#include "tests/bridge/NodeRunner.h"
#include "tests/support/TempDir.h"

using Quorvane::BridgePageScripts;
using Quorvane::GameHubCommand;

namespace {

// Runs the script in node and reads the JSON it prints last.
nlohmann::json RunPageScript(const std::string& script) {
    testsupport::TempDir dir;
    const auto path = dir.Path() / "page.js";
    std::ofstream(path) << script;
    const auto result = bridgetest::RunNode(path);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    return nlohmann::json::parse(result.output, nullptr, false);
}

// A stand-in page: the engine instance global records what it is asked, and the
// hub's scripts are evaluated at global scope as the web view does.
std::string PageWithEngineInstance(const std::vector<std::string>& hubScripts) {
    std::string script = fmt::format(R"JS(
const calls = [];
globalThis.{} = {{
  SendMessage: function (objectName, methodName, value) {{ calls.push([objectName, methodName, value]); }},
  SetFullscreen: function (value) {{ calls.push(["SetFullscreen", value]); }},
}};
const scripts = {};
for (const s of scripts) (0, eval)(s);
process.stdout.write(JSON.stringify(calls));
)JS",
                                     BridgePageScripts::EngineInstanceGlobal,
                                     nlohmann::json(hubScripts).dump());
    return script;
}

}  // namespace

TEST(BridgePageScriptsTest, SendCallIsTheSendFunctionWithTheEscapedText) {
    EXPECT_EQ(BridgePageScripts::SendToGameCall("Ping;Pong"), R"(SendDataToGameViewFromHub("Ping;Pong"))");
    EXPECT_EQ(BridgePageScripts::SendToGameCall("a\"b\n"), R"(SendDataToGameViewFromHub("a\"b\n"))");
}

TEST(BridgePageScriptsTest, FunctionBodiesUseTheEngineInstanceGlobal) {
    const std::string global(BridgePageScripts::EngineInstanceGlobal);
    for (auto body : {BridgePageScripts::SendFunctionBody, BridgePageScripts::MaximizeFunctionBody,
                      BridgePageScripts::MinimizeFunctionBody}) {
        EXPECT_NE(body.find(global + "."), std::string_view::npos) << body;
    }
}

TEST(BridgePageScriptsTest, HubTextsReachTheBridgeObjectUnchangedThroughThePageFunction) {
    if (!bridgetest::NodeAvailable()) HUB_SKIP_OR_FAIL_ON_CI("node is not installed");
    const std::vector<std::string> texts{
        Quorvane::HubText(GameHubCommand::Ping, "Pong"),
        Quorvane::HubText(GameHubCommand::ShowRewardedAd,
                          platform::ToString(Quorvane::ResultContext::Started)),
        Quorvane::HubText(GameHubCommand::CloseGame),
        Quorvane::HubText(GameHubCommand::LoadSavableValue,
                          "say \"hi\"\\ \r\n\t\xc3\xa9 \xe2\x80\xa8 \xf0\x9f\x98\x80 </script>"),
        Quorvane::HubText(GameHubCommand::PurchaseExternalProduct, R"({"key":"gems","value":2})"),
    };
    std::vector<std::string> scripts{std::string(BridgePageScripts::SendFunctionBody)};
    for (const auto& text : texts) scripts.push_back(BridgePageScripts::SendToGameCall(text));

    const auto calls = RunPageScript(PageWithEngineInstance(scripts));
    ASSERT_TRUE(calls.is_array()) << calls;
    ASSERT_EQ(calls.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(calls[i], nlohmann::json::array({"QuorvaneSDK", "OnReceiveFromHub", texts[i]}));
    }
}

TEST(BridgePageScriptsTest, MaximazeAndMinimazeSwitchTheEngineInstanceFullScreen) {
    if (!bridgetest::NodeAvailable()) HUB_SKIP_OR_FAIL_ON_CI("node is not installed");
    const auto calls = RunPageScript(PageWithEngineInstance({
        std::string(BridgePageScripts::MaximizeFunctionBody),
        std::string(BridgePageScripts::MinimizeFunctionBody),
        fmt::format("{}(); {}();", BridgePageScripts::MaximizeFunctionName,
                    BridgePageScripts::MinimizeFunctionName),
    }));
    EXPECT_EQ(calls, nlohmann::json::parse(R"([["SetFullscreen",1],["SetFullscreen",0]])"));
}

// A minimal document: an element prototype with two of the four request methods
// and a document that counts how often full screen is left.
constexpr const char* FullScreenPage = R"JS(
globalThis.window = globalThis;
class Element {}
Element.prototype.requestFullscreen = function () { return Promise.resolve("entered"); };
Element.prototype.webkitRequestFullScreen = function () { return Promise.resolve("entered"); };
globalThis.Element = Element;
const listeners = {};
let exits = 0;
globalThis.document = {
  fullscreenElement: null,
  addEventListener: function (type, listener) { (listeners[type] = listeners[type] || []).push(listener); },
  exitFullscreen: function () { exits++; this.fullscreenElement = null; return Promise.resolve(); },
};
const blocker = %BLOCKER%;
(0, eval)(blocker);
(0, eval)(blocker);
function fire() { for (const l of listeners.fullscreenchange || []) l(); }
(async function () {
  const element = new Element();
  const settle = (p) => p.then(() => "resolved", (e) => "rejected " + e.name);
  const requests = [await settle(element.requestFullscreen()), await settle(element.webkitRequestFullScreen())];
  fire();
  const exitsWithoutFullScreen = exits;
  document.fullscreenElement = element;
  fire();
  process.stdout.write(JSON.stringify({
    requests: requests,
    addedMethods: ["mozRequestFullScreen", "msRequestFullscreen"].filter((m) => m in Element.prototype),
    listeners: (listeners.fullscreenchange || []).length,
    exitsWithoutFullScreen: exitsWithoutFullScreen,
    exitsWithFullScreen: exits,
  }));
})();
)JS";

TEST(BridgePageScriptsTest, FullScreenBlockerRefusesRequestsAndLeavesFullScreenAtOnce) {
    if (!bridgetest::NodeAvailable()) HUB_SKIP_OR_FAIL_ON_CI("node is not installed");
    std::string page = FullScreenPage;
    page.replace(page.find("%BLOCKER%"), 9,
                 nlohmann::json(std::string(BridgePageScripts::FullScreenBlocker)).dump());
    const auto result = RunPageScript(page);
    EXPECT_EQ(result, nlohmann::json::parse(R"({
        "requests": ["rejected TypeError", "rejected TypeError"],
        "addedMethods": [],
        "listeners": 1,
        "exitsWithoutFullScreen": 0,
        "exitsWithFullScreen": 1})"));
}
