#pragma once

#include <utility>
#include <vector>

#include "hub/ui/DownloadPromptWindow.h"
#include "hub/ui/MenuManager.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"

namespace hub {

// Testers' buttons for checking and resetting the download prompt's
// remembered state and for showing it by hand.
class DownloadPromptTester : public platform::Component {
public:
    platform::Handle<platform::Button> resetStateButton;
    platform::Handle<platform::Button> checkStateButton;
    platform::Handle<platform::Button> showPromptButton;
    // Both looked up in the scene when the view starts.
    platform::Handle<MenuManager> menuManager;
    platform::Handle<DownloadPromptWindow> downloadPromptWindow;

    void ResetDownloadState();
    void CheckDownloadState() const;
    void ShowPromptManually();
    void LogCurrentState() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<std::pair<platform::Handle<platform::Button>, platform::Subscription>> wired_;
};

}  // namespace hub
