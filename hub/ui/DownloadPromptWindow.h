#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace hub {

// Invites the player to install the makers' optimised app from the store.
// Shown a moment after its scene starts unless Download was pressed once,
// which the preferences store remembers.
class DownloadPromptWindow : public platform::Component {
public:
    static constexpr std::string_view DOWNLOADED_PREF_KEY = "DownloadPromptDownloaded";
    // The app the prompt offers.
    static constexpr std::string_view PackageId = "com.brindlecove.hub.optimized";

    DownloadPromptWindow();

    platform::Handle<platform::SceneObject> windowPanel;
    platform::Handle<platform::Label> subtitleText;
    platform::Handle<platform::Button> downloadButton;
    platform::Handle<platform::Button> closeButton;
    platform::Handle<platform::Label> downloadButtonText;
    // The store's web page of the app; set again when the view starts.
    std::string googlePlayUrl;
    bool showOnStart = true;
    float delayBeforeShow = 1;

    void ShowWindow();
    void HideWindow();
    void ForceShow() { ShowWindow(); }
    bool IsWindowVisible() const;
    bool HasUserDownloaded() const { return HasBeenDownloadedBefore(); }
    bool HasBeenDownloadedBefore() const;
    void MarkAsDownloaded();
    void ResetDownloadedState();
    void SetGooglePlayUrl(std::string newUrl) { googlePlayUrl = std::move(newUrl); }
    void UpdateLocalizedText();

    void OnDownloadButtonClicked();
    void OnCloseButtonClicked();

    // The preference read directly: whether Download was pressed.
    static bool DownloadedInPreferences();
    static void DeleteDownloadedPreference();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OpenGooglePlayStore();

    platform::Subscription downloadSubscription_ = 0;
    platform::Subscription closeSubscription_ = 0;
    // The scheduled show ends with the prompt.
    platform::CancellationTokenSource life_;
};

}  // namespace hub
