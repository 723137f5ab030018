#include "framework/log/Log.h"
#include "hub/ui/GameLoadingWindowMediator.h"
#include "hub/ui/RateUsWindowMediatorUI.h"
#include "hub/ui/WindowsConductorUI.h"
#include "hub/ui/debug/AdsDebugButtonUI.h"
#include "hub/ui/debug/OpenDebugWindowButtonUI.h"
#include "hub/ui/debug/RateUsDebugButtonUI.h"
#include "hub/ui/debug/WebViewEditorCloseDebugButtonUI.h"
#include "hub/ui/debug/WebViewSpyOnLoadDebugButtonUI.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/webview/IWebView.h"

namespace hub {

void OpenDebugWindowButtonUI::ProcessDebugFeature() {
    LogDebug("Open Debug Window");
    _conductorUI->OpenDebugWindow();
}

void AdsDebugButtonUI::ProcessDebugFeature() {
    platform::EngineLogger::Default().Log(platform::LogType::Log, "[HubDebug] Ads Show Debugger");
    _adsDirector->ShowDebugger();
}

void RateUsDebugButtonUI::ProcessDebugFeature() {
    const bool open = _conductor->Has<RateUsWindowMediatorUI>();
    LogDebug(std::string("Open Rate Us: ") + (open ? "Fail" : "Success"));
    if (!open) _conductor->OpenRateUs();
}

void WebViewSpyOnLoadDebugButtonUI::ProcessDebugFeature() {
    if (!_webViewProvider->HasActiveGame()) {
        LogDebug("Spy on load failed");
        return;
    }
    LogDebug("Spy on load");
    _webViewProvider->Debugger()->DebugSpyOnLoad(SpyAlpha);
}

void WebViewSpyOnLoadDebugButtonUI::Update() {
    if (platform::Input::TouchCount() == SpyTouchCount) ProcessDebugFeature();
}

void WebViewEditorCloseDebugButtonUI::Awake() {
    if (!platform::Application::IsEditor()) Object().SetActive(false);
}

void WebViewEditorCloseDebugButtonUI::ProcessDebugFeature() {
    LogDebug("Editor Simulate close game");
    for (auto* view : platform::SceneObject::FindObjectsOfType<platform::IWebView>(false))
        platform::SceneObject::Destroy(view->Object());
    if (_webViewProvider->HasActiveGame()) {
        _webViewProvider->Debugger()->SimulateReceiveCommandFromGame(Quorvane::GameHubCommand::CloseGame,
                                                                      std::nullopt);
        return;
    }
    _orientationDirector->UseDefaultOrientation();
    std::shared_ptr<GameLoadingWindowMediator> loading;
    if (_conductor->TryGetExist(loading)) _conductor->Close(loading);
}

}  // namespace hub
