#pragma once

#include "hub/ui/DownloadPromptWindow.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace hub {

// A simple menu that can schedule the download prompt itself.
class MenuManager : public platform::Component {
public:
    static constexpr std::string_view GameSceneName = "GameScene";

    // Looked up in the scene when the view starts, if not set.
    platform::Handle<DownloadPromptWindow> downloadPromptWindow;
    bool autoShowDownloadPrompt = true;
    float delayBeforePrompt = 2;
    bool isMainMenu = true;

    // Shows the prompt without looking at the remembered state.
    void ShowDownloadPrompt();
    void ShowDownloadPromptManually();
    bool HasUserDownloaded() const;
    void CheckDownloadState() const;
    void ResetDownloadPromptState();
    void SetDownloadPromptDelay(float delay) { delayBeforePrompt = delay; }
    void SetAutoShowDownloadPrompt(bool autoShow) { autoShowDownloadPrompt = autoShow; }
    // Menu actions for buttons; nothing in the hub calls them.
    void StartGame();
    void OpenSettings();
    void ExitGame();

protected:
    void Start() override;
    void OnDestroy() override { life_.Cancel(); }

private:
    platform::CancellationTokenSource life_;
};

}  // namespace hub
