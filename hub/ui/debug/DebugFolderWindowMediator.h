#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/windows/BaseReactiveMediator.h"
#include "hub/localgames/IDirectoryGameComparer.h"
#include "hub/localgames/LocalCachedGameData.h"
#include "hub/localgames/LocalGameFolder.h"
#include "hub/ui/debug/DebugFolderWindowAction.h"
#include "hub/ui/debug/DebugFolderWindowViewUI.h"
#include "hub/ui/debug/DebugGameIds.h"
#include "hub/ui/debug/IDebugPanelMediator.h"
#include "platform/di/Deps.h"

namespace hub {

// The local test folder: a tester copies a web build (index.html and Build)
// into the cache entry of the debug game; the panel keeps the folder and its
// record, checks the build and resets the folder.
class DebugFolderWindowMediator
    : public framework::BaseReactiveMediator<DebugFolderWindowViewUI, DebugFolderWindowAction>,
      public IDebugPanelMediator {
public:
    using Inject = platform::Deps<IDirectoryGameComparer>;

    DebugFolderWindowMediator(DebugFolderWindowViewUI& view, std::shared_ptr<IDirectoryGameComparer> gameDirectory);

    void OnInitialize() override;
    void OnDestroy() override;
    void ProceedButtonAction(DebugFolderWindowAction action) override;

    IDebugPanelMediator& OpenFrom(PanelType panel) override;
    IDebugPanelMediator& AssignWindowsManager(DebugScrollerDirector& host) override;

    DebugFolderWindowViewUI* View() const { return window.Get(); }

    // The record's build as the cache describes one.
    static LocalCachedGameData GetLocalGameData(const LocalGameFolder& record);
    // What is missing from the build, or none.
    static std::optional<std::string> IsFolderHasError(const LocalCachedGameData& data);

private:
    // The folder's build; none (and the toast says so) when the record is gone.
    std::optional<LocalCachedGameData> TryGetFolderData();
    // The empty folder and its record; the cache's refusal goes to the toast.
    bool CreateDebugFolder();
    void ProcessLoadLocalGame();
    void ProcessVerifyFolder();
    void ProcessResetFolder();
    void ShowInformer(std::string text);

    const std::shared_ptr<IDirectoryGameComparer> _gameDirectory;
    DebugScrollerDirector* _scrollerDirector = nullptr;
};

}  // namespace hub
