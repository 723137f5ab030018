/*
 * Gives testers three buttons that reset, check and show the download prompt. Each action goes
 * through the MenuManager when the scene has one and otherwise works on the prompt or its stored
 * preference directly. Start finds both objects and wires the buttons, and OnDestroy undoes the
 * wiring.
 */
#include "hub/ui/DownloadPromptTester.h"

#include <functional>

#include <fmt/format.h>

#include "platform/core/DotNetText.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/scene/SceneObject.h"

namespace hub {

namespace {

void Write(platform::LogType type, const std::string& line) { platform::EngineLogger::Default().Log(type, line); }

}  // namespace

void DownloadPromptTester::Start() {
    menuManager = platform::SceneObject::FindObjectOfType<MenuManager>();
    downloadPromptWindow = platform::SceneObject::FindObjectOfType<DownloadPromptWindow>();
    // Keeps the handle beside the subscription id, since the id has to be removed from the same
    // button's event. An unassigned button is skipped and leaves no entry in wired_.
    const auto wire = [this](const platform::Handle<platform::Button>& handle, std::function<void()> action) {
        if (auto* button = handle.Get()) wired_.emplace_back(handle, button->OnClick().Add(std::move(action)));
    };
    wire(resetStateButton, [this] { ResetDownloadState(); });
    wire(checkStateButton, [this] { CheckDownloadState(); });
    wire(showPromptButton, [this] { ShowPromptManually(); });
}

// The handlers capture this, so they must come off before the tester is gone; buttons destroyed
// earlier are passed over.
void DownloadPromptTester::OnDestroy() {
    for (const auto& [button, id] : wired_)
        if (auto* alive = button.Get()) alive->OnClick().Remove(id);
    wired_.clear();
}

void DownloadPromptTester::ResetDownloadState() {
    if (auto* menu = menuManager.Get()) {
        menu->ResetDownloadPromptState();
        return;
    }
    // The static call needs no prompt in the scene, so the reset works even when neither object
    // was found.
    DownloadPromptWindow::DeleteDownloadedPreference();
    Write(platform::LogType::Log, "Download state reset directly in the preferences store");
}

void DownloadPromptTester::CheckDownloadState() const {
    if (const auto* menu = menuManager.Get()) {
        menu->CheckDownloadState();
        return;
    }
    Write(platform::LogType::Log, fmt::format("Download state (direct check): hasDownloaded = {0}",
                                              platform::BoolText(DownloadPromptWindow::DownloadedInPreferences())));
}

void DownloadPromptTester::ShowPromptManually() {
    if (auto* menu = menuManager.Get()) {
        menu->ShowDownloadPromptManually();
        return;
    }
    // ShowWindow does not look at the preference, so this path shows the prompt even after
    // Download was pressed.
    if (auto* prompt = downloadPromptWindow.Get()) {
        prompt->ShowWindow();
        return;
    }
    Write(platform::LogType::Warning, "No MenuManager or DownloadPromptWindow found!");
}

// Without a prompt, the two lines about its visibility and download state are left out; the
// preference line is written either way.
void DownloadPromptTester::LogCurrentState() const {
    const auto* prompt = downloadPromptWindow.Get();
    Write(platform::LogType::Log, "=== Download Prompt System State ===");
    Write(platform::LogType::Log, fmt::format("MenuManager found: {0}", platform::BoolText(menuManager.Get() != nullptr)));
    Write(platform::LogType::Log, fmt::format("DownloadPromptWindow found: {0}", platform::BoolText(prompt != nullptr)));
    if (prompt) {
        Write(platform::LogType::Log, fmt::format("Window visible: {0}", platform::BoolText(prompt->IsWindowVisible())));
        Write(platform::LogType::Log, fmt::format("User downloaded: {0}", platform::BoolText(prompt->HasUserDownloaded())));
    }
    // The default of 0 means that a missing key and a stored 0 read the same here.
    Write(platform::LogType::Log, fmt::format("Preference {0} = {1}", DownloadPromptWindow::DOWNLOADED_PREF_KEY,
                                              platform::PlayerPrefs::GetInt(DownloadPromptWindow::DOWNLOADED_PREF_KEY, 0)));
    Write(platform::LogType::Log, "=================================");
}

}  // namespace hub
