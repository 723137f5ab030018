#pragma once

#include <memory>

#include "hub/hosting/IWebGameProvider.h"
#include "hub/ui/debug/DebuggerButtonUI.h"
#include "platform/di/InjectContext.h"

namespace hub {

// Makes the running game's web view see-through, to watch the windows behind
// it while the game loads. Six fingers on the screen also run it, every frame.
class WebViewSpyOnLoadDebugButtonUI
    : public DebuggerButtonUI,
      public platform::InjectedBy<WebViewSpyOnLoadDebugButtonUI, IWebGameProvider> {
public:
    static constexpr float SpyAlpha = 0.7f;
    static constexpr int SpyTouchCount = 6;

    void Construct(std::shared_ptr<IWebGameProvider> webViewProvider) {
        _webViewProvider = std::move(webViewProvider);
    }

protected:
    void ProcessDebugFeature() override;
    void Update() override;

private:
    std::shared_ptr<IWebGameProvider> _webViewProvider;
};

}  // namespace hub
