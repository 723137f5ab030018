/*
 * Drives the local folder panel: a button's action arrives in ProceedButtonAction, runs one of
 * three handlers, and the outcome is shown as a toast. The handlers work on one fixed cache entry,
 * reached through the directory comparer. Load and Verify share the same path: fetch the record,
 * turn it into build data, then check the files on disk. OnInitialize makes sure the entry exists
 * before the buttons are connected, and OnDestroy disconnects them.
 */
#include "hub/ui/debug/DebugFolderWindowMediator.h"

#include <filesystem>
#include <utility>

#include "hub/ui/ActionOutOfRange.h"
#include "hub/ui/WindowButtons.h"
#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"

namespace hub {

namespace {

// The hint text in DebugPanelTemplates.cpp spells out the same id, so the two have to change
// together.
const std::string FolderId(DebugGameIds::DebugFolderId);

}  // namespace

// The button list is taken from the view here, so buttons added to windowButtons later are not
// part of it.
DebugFolderWindowMediator::DebugFolderWindowMediator(DebugFolderWindowViewUI& view,
                                                     std::shared_ptr<IDirectoryGameComparer> gameDirectory)
    : BaseReactiveMediator(view, ReactiveButtons<DebugFolderWindowAction>(view.windowButtons)),
      _gameDirectory(std::move(gameDirectory)) {}

void DebugFolderWindowMediator::OnInitialize() {
    // A refusal only shows a toast; the buttons are still connected, so Reset can try again.
    if (!_gameDirectory->Has(FolderId)) CreateDebugFolder();
    SubscribeToWindowsButtons();
}

void DebugFolderWindowMediator::OnDestroy() { UnsubscribeToWindowsButtons(); }

void DebugFolderWindowMediator::ProceedButtonAction(DebugFolderWindowAction action) {
    switch (action) {
        case DebugFolderWindowAction::LoadFolderGame:
            ProcessLoadLocalGame();
            return;
        case DebugFolderWindowAction::VerifyFolder:
            ProcessVerifyFolder();
            return;
        case DebugFolderWindowAction::Reset:
            ProcessResetFolder();
            return;
        default:
            // Unknown ends up here too, so a button whose action was never set throws when
            // pressed.
            throw ActionOutOfRange("action", action);
    }
}

IDebugPanelMediator& DebugFolderWindowMediator::OpenFrom(PanelType panel) {
    // Plays the switch from the previous panel's tab to this one; without a view or a bar it is
    // skipped.
    if (auto* view = window.Get())
        if (auto* switcher = view->_switcher.Get()) switcher->OpenTabSmooth(panel, PanelType::LocalFolder);
    return *this;
}

IDebugPanelMediator& DebugFolderWindowMediator::AssignWindowsManager(DebugScrollerDirector& host) {
    _scrollerDirector = &host;
    return *this;
}

LocalCachedGameData DebugFolderWindowMediator::GetLocalGameData(const LocalGameFolder& record) {
    LocalCachedGameData data;
    data.id = record.id;
    data.indexHtmlPath = (std::filesystem::path(record.absolutePath) / "index.html").string();
    data.pathToRootFolder = record.absolutePath;
    data.folderName = record.folderName;
    data.size = record.size;
    return data;
}

std::optional<std::string> DebugFolderWindowMediator::IsFolderHasError(const LocalCachedGameData& data) {
    // The error_code overloads return false on a file system error instead of throwing, so an
    // unreadable path is reported as missing. With both parts absent only index.html is named.
    std::error_code error;
    if (!std::filesystem::is_regular_file(data.indexHtmlPath, error)) return "index.html not found in root";
    if (!std::filesystem::is_directory(std::filesystem::path(data.pathToRootFolder) / "Build", error))
        return "WebGL Build not found";
    return std::nullopt;
}

// The toast is already shown when this returns nothing, so callers just return.
std::optional<LocalCachedGameData> DebugFolderWindowMediator::TryGetFolderData() {
    const auto record = _gameDirectory->TryGet(FolderId);
    if (!record) {
        ShowInformer("Folder Error! Try Reset First");
        return std::nullopt;
    }
    return GetLocalGameData(*record);
}

bool DebugFolderWindowMediator::CreateDebugFolder() {
    try {
        _gameDirectory->CreateFolder(FolderId, "");
        return true;
    } catch (const platform::Exception& error) {
        ShowInformer(error.Message());
        return false;
    }
}

void DebugFolderWindowMediator::ProcessLoadLocalGame() {
    const auto data = TryGetFolderData();
    if (!data) return;
    if (const auto reason = IsFolderHasError(*data)) {
        ShowInformer("Folder Error! " + *reason);
        return;
    }
    platform::EngineLogger::Default().Log(platform::LogType::Log, "OPEN LOADER");
    ShowInformer("Success Load");
}

void DebugFolderWindowMediator::ProcessVerifyFolder() {
    const auto data = TryGetFolderData();
    if (!data) return;
    // The check returns either the reason or nothing, and nothing becomes the success text.
    ShowInformer(IsFolderHasError(*data).value_or("Success Verify"));
}

void DebugFolderWindowMediator::ProcessResetFolder() {
    // The old entry goes first, so that the new folder starts empty.
    if (_gameDirectory->Has(FolderId)) _gameDirectory->Delete(FolderId);
    // On failure CreateDebugFolder has already shown the reason, and a success text here would
    // replace it.
    if (CreateDebugFolder()) ShowInformer("Success Reset");
}

void DebugFolderWindowMediator::ShowInformer(std::string text) {
    if (auto* view = window.Get()) view->ShowInformer(std::move(text));
}

}  // namespace hub
