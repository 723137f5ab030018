/*
 * Shows the prompt after a delay, opens the store on Download and remembers that press in the
 * preferences. Start hides the panel, subscribes the buttons and schedules the show only while the
 * preference is not set. The component itself stays active while its panel is hidden. OnDestroy
 * cancels the pending show and removes the click handlers.
 */
#include "hub/ui/DownloadPromptWindow.h"

#include "hub/ui/DelayedCall.h"
#include "hub/ui/HubLinks.h"
#include "hub/ui/LocalizationManager.h"
#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/UrlOpener.h"

namespace hub {

namespace {

void Write(platform::LogType type, const std::string& line) { platform::EngineLogger::Default().Log(type, line); }

std::string StorePage() { return HubLinks::StorePage(DownloadPromptWindow::PackageId); }

}  // namespace

DownloadPromptWindow::DownloadPromptWindow() : googlePlayUrl(StorePage()) {}

void DownloadPromptWindow::Start() {
    // Replaces any address given through SetGooglePlayUrl before this point; one set afterwards is
    // kept.
    googlePlayUrl = StorePage();
    HideWindow();
    if (auto* button = downloadButton.Get())
        downloadSubscription_ = button->OnClick().Add([this] { OnDownloadButtonClicked(); });
    if (auto* button = closeButton.Get())
        closeSubscription_ = button->OnClick().Add([this] { OnCloseButtonClicked(); });
    UpdateLocalizedText();
    // The callback captures this, so it is tied to the token of life_, which OnDestroy cancels.
    // With the default delay of 1, the panel appears one second of scaled game time after Start.
    if (showOnStart && !HasBeenDownloadedBefore()) CallAfter(delayBeforeShow, life_.Token(), [this] { ShowWindow(); });
}

void DownloadPromptWindow::OnDestroy() {
    life_.Cancel();
    if (auto* button = downloadButton.Get()) button->OnClick().Remove(downloadSubscription_);
    if (auto* button = closeButton.Get()) button->OnClick().Remove(closeSubscription_);
}

void DownloadPromptWindow::ShowWindow() {
    auto* panel = windowPanel.Get();
    if (!panel) return;
    panel->SetActive(true);
    // The labels are filled again on each show, so they carry what LocalizationManager returns at
    // that moment.
    UpdateLocalizedText();
}

void DownloadPromptWindow::HideWindow() {
    if (auto* panel = windowPanel.Get()) panel->SetActive(false);
}

bool DownloadPromptWindow::IsWindowVisible() const {
    const auto* panel = windowPanel.Get();
    // Also false when the panel is active but one of its parents is not.
    return panel && panel->ActiveInHierarchy();
}

bool DownloadPromptWindow::DownloadedInPreferences() {
    // Only a stored 1 counts as downloaded; a missing key reads as 0, so a new player gets the
    // prompt.
    return platform::PlayerPrefs::GetInt(DOWNLOADED_PREF_KEY, 0) == 1;
}

void DownloadPromptWindow::DeleteDownloadedPreference() {
    platform::PlayerPrefs::DeleteKey(DOWNLOADED_PREF_KEY);
    platform::PlayerPrefs::Save();
}

bool DownloadPromptWindow::HasBeenDownloadedBefore() const { return DownloadedInPreferences(); }

void DownloadPromptWindow::MarkAsDownloaded() {
    platform::PlayerPrefs::SetInt(DOWNLOADED_PREF_KEY, 1);
    platform::PlayerPrefs::Save();
}

void DownloadPromptWindow::ResetDownloadedState() { DeleteDownloadedPreference(); }

void DownloadPromptWindow::UpdateLocalizedText() {
    auto& localization = LocalizationManager::Instance();
    if (auto* label = subtitleText.Get()) label->SetText(localization.GetSubtitle());
    if (auto* label = downloadButtonText.Get()) label->SetText(localization.GetDownloadButtonText());
}

// The press itself is what gets remembered: the mark is set after the store call returns, whether
// the market link or the web page was used, and does not depend on an install.
void DownloadPromptWindow::OnDownloadButtonClicked() {
    Write(platform::LogType::Log, "Download button clicked! Current googlePlayUrl: " + googlePlayUrl);
    OpenGooglePlayStore();
    HideWindow();
    MarkAsDownloaded();
    Write(platform::LogType::Log, "Download button processing completed");
}

void DownloadPromptWindow::OnCloseButtonClicked() {
    HideWindow();
    Write(platform::LogType::Log, "Download prompt window closed");
}

void DownloadPromptWindow::OpenGooglePlayStore() {
    Write(platform::LogType::Log, "OpenGooglePlayStore called with URL: " + googlePlayUrl);
    const auto marketLink = HubLinks::StoreAppLink(PackageId);
    Write(platform::LogType::Log, "Android platform detected, trying market URL: " + marketLink);
    // The market link goes first, and googlePlayUrl is opened only if that call throws a
    // platform::Exception. A changed googlePlayUrl therefore affects the fallback alone.
    try {
        platform::UrlOpener::OpenURL(marketLink);
        Write(platform::LogType::Log, "Successfully opened market URL");
    } catch (const platform::Exception&) {
        Write(platform::LogType::Log, "Market URL failed, falling back to web URL: " + googlePlayUrl);
        HubLinks::Open(googlePlayUrl);
    }
}

}  // namespace hub
