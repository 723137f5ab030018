#pragma once

#include <memory>

#include "hub/core/IOrientationDirector.h"
#include "hub/hosting/IWebGameProvider.h"
#include "hub/ui/debug/DebuggerButtonUI.h"
#include "platform/di/InjectContext.h"

namespace hub {

class WindowsConductorUI;

// Simulates a game closing; shown only inside the engine's editor.
class WebViewEditorCloseDebugButtonUI
    : public DebuggerButtonUI,
      public platform::InjectedBy<WebViewEditorCloseDebugButtonUI, IWebGameProvider, IOrientationDirector,
                                  WindowsConductorUI> {
public:
    void Construct(std::shared_ptr<IWebGameProvider> webViewProvider,
                   std::shared_ptr<IOrientationDirector> orientationDirector,
                   std::shared_ptr<WindowsConductorUI> conductor) {
        _webViewProvider = std::move(webViewProvider);
        _orientationDirector = std::move(orientationDirector);
        _conductor = std::move(conductor);
    }

    // Also reachable from tests: the editor shows the button, no build here does.
    void ProcessDebugFeature() override;

protected:
    void Awake() override;

private:
    std::shared_ptr<IWebGameProvider> _webViewProvider;
    std::shared_ptr<IOrientationDirector> _orientationDirector;
    std::shared_ptr<WindowsConductorUI> _conductor;
};

}  // namespace hub
