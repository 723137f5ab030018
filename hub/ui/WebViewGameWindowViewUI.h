#pragma once

#include <vector>

#include "framework/components/SafeScreenArea.h"
#include "framework/windows/WindowUI.h"
#include "hub/ui/WebViewGameWindowButtonUI.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace hub {

// The hub side of a running web game: the areas the web view is fitted into,
// the frame around the game with room for the banner, and a close button.
class WebViewGameWindowViewUI : public framework::WindowUI {
public:
    platform::Handle<platform::SceneObject> _fakeWindowRoot;
    platform::Handle<platform::SceneObject> _closeButtonRoot;
    platform::Handle<framework::SafeScreenArea> _croppedGameRectBottom;
    platform::Handle<framework::SafeScreenArea> _croppedGameRectCenter;
    std::vector<platform::Handle<WebViewGameWindowButtonUI>> windowButtons;

    void SetActiveFakeWindowActive(bool value) {
        if (auto* root = _fakeWindowRoot.Get()) root->SetActive(value);
    }
    void SetActiveCloseButton(bool value) {
        if (auto* root = _closeButtonRoot.Get()) root->SetActive(value);
    }
};

}  // namespace hub
