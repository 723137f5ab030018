#include "hub/runtime/ExternalGameWindow.h"

#include "hub/ui/WebViewGameWindowMediatorUI.h"
#include "hub/ui/WindowsConductorUI.h"

namespace hub {

void ExternalGameWindow::CorrectUIWebGame(WindowsConductorUI& conductor) {
    auto window = conductor.Get<WebViewGameWindowMediatorUI>();
    window->EnableBannerView();
    window->SetActiveCloseButton(true);
}

}  // namespace hub
