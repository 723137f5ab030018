#pragma once

#include <string>
#include <string_view>

namespace Quorvane {

// The scripts the hub evaluates in a game's page. They reach the game through one
// global that the hub's page template sets to the game's engine instance once it
// has been created.
class BridgePageScripts {
public:
    BridgePageScripts() = delete;

    static constexpr std::string_view EngineInstanceGlobal = "hubEngineInstance";
    static constexpr std::string_view BridgeObjectName = "QuorvaneSDK";
    static constexpr std::string_view ReceiveMethodName = "OnReceiveFromHub";

    static constexpr std::string_view SendFunctionName = "SendDataToGameViewFromHub";
    static constexpr std::string_view MaximizeFunctionName = "Maximaze";
    static constexpr std::string_view MinimizeFunctionName = "Minimaze";

    static constexpr std::string_view SendFunctionBody =
        "function SendDataToGameViewFromHub(data) { "
        "hubEngineInstance.SendMessage(\"QuorvaneSDK\", \"OnReceiveFromHub\", data); }";
    static constexpr std::string_view MaximizeFunctionBody =
        "function Maximaze() { hubEngineInstance.SetFullscreen(1); }";
    static constexpr std::string_view MinimizeFunctionBody =
        "function Minimaze() { hubEngineInstance.SetFullscreen(0); }";

    // Keeps games inside the hub's frame: the element's full-screen requests are
    // refused, and full screen entered any other way is left at once. Evaluating it
    // again in the same document changes nothing.
    static constexpr std::string_view FullScreenBlocker = R"JS((function () {
  if (window.__hubFullScreenBlocked) { return; }
  window.__hubFullScreenBlocked = true;
  ["requestFullscreen", "webkitRequestFullScreen", "mozRequestFullScreen", "msRequestFullscreen"]
    .forEach(function (name) {
      if (name in Element.prototype) {
        Element.prototype[name] = function () {
          return Promise.reject(new TypeError("Full screen is not allowed"));
        };
      }
    });
  document.addEventListener("fullscreenchange", function () {
    if (document.fullscreenElement) {
      var leaving = document.exitFullscreen();
      if (leaving && leaving.catch) { leaving.catch(function () {}); }
    }
  });
})();)JS";

    // The call that hands one hub text to the game, the text as an escaped literal.
    static std::string SendToGameCall(std::string_view hubText);
};

}  // namespace Quorvane
