#include "hub/ui/MenuManager.h"

#include <fmt/format.h>

#include "hub/ui/DelayedCall.h"
#include "platform/core/DotNetText.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace hub {

namespace {

void Write(platform::LogType type, const std::string& line) { platform::EngineLogger::Default().Log(type, line); }

}  // namespace

void MenuManager::Start() {
    if (!downloadPromptWindow) downloadPromptWindow = platform::SceneObject::FindObjectOfType<DownloadPromptWindow>();
    Write(platform::LogType::Log,
          fmt::format("Menu Manager initialized - isMainMenu: {0}, autoShow: {1}, hasDownloaded: {2}",
                      platform::BoolText(isMainMenu), platform::BoolText(autoShowDownloadPrompt),
                      platform::BoolText(HasUserDownloaded())));
    if (isMainMenu && autoShowDownloadPrompt && downloadPromptWindow) {
        if (HasUserDownloaded()) {
            Write(platform::LogType::Log, "Download prompt not shown - user has already downloaded");
            return;
        }
        Write(platform::LogType::Log, fmt::format("Scheduling download prompt to show in {0} seconds",
                                                  platform::FloatText(delayBeforePrompt)));
        CallAfter(delayBeforePrompt, life_.Token(), [this] { ShowDownloadPrompt(); });
        return;
    }
    Write(platform::LogType::Log, "Download prompt not shown - conditions not met");
}

void MenuManager::ShowDownloadPrompt() {
    auto* prompt = downloadPromptWindow.Get();
    if (!prompt) {
        Write(platform::LogType::Warning, "DownloadPromptWindow not found!");
        return;
    }
    prompt->ShowWindow();
    Write(platform::LogType::Log, "Download prompt shown from MenuManager");
}

void MenuManager::ShowDownloadPromptManually() {
    if (downloadPromptWindow) ShowDownloadPrompt();
}

bool MenuManager::HasUserDownloaded() const {
    if (const auto* prompt = downloadPromptWindow.Get()) return prompt->HasBeenDownloadedBefore();
    return DownloadPromptWindow::DownloadedInPreferences();
}

void MenuManager::CheckDownloadState() const {
    Write(platform::LogType::Log,
          fmt::format("Current download state: hasDownloaded = {0}", platform::BoolText(HasUserDownloaded())));
}

void MenuManager::ResetDownloadPromptState() {
    if (auto* prompt = downloadPromptWindow.Get()) {
        prompt->ResetDownloadedState();
        Write(platform::LogType::Log, "Download prompt state reset - window will show again");
        return;
    }
    DownloadPromptWindow::DeleteDownloadedPreference();
    Write(platform::LogType::Log, "Download prompt state reset through the preferences store");
}

void MenuManager::StartGame() {
    Write(platform::LogType::Log, "Starting game...");
    platform::SceneManager::LoadScene(std::string(GameSceneName));
}

void MenuManager::OpenSettings() { Write(platform::LogType::Log, "Opening settings..."); }

void MenuManager::ExitGame() {
    Write(platform::LogType::Log, "Exiting game...");
    platform::Application::Quit();
}

}  // namespace hub
