#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/windows/WindowUI.h"
#include "hub/ui/AuthenticationWindowButtonUI.h"
#include "hub/ui/InformedText.h"
#include "hub/ui/UserPanelUI.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

namespace hub {

// The account window: the sign-up part for players not signed in with Google,
// the logout part for those who are, and the community chat button.
class AuthenticationWindowViewUI : public framework::WindowUI {
public:
    platform::Handle<platform::SceneObject> _signUpRoot;
    platform::Handle<platform::SceneObject> _logOutRoot;
    platform::Handle<InformedText> _informedText;
    platform::Handle<UserPanelUI> _userPanel;
    std::vector<platform::Handle<AuthenticationWindowButtonUI>> windowButtons;

    void EnableActiveStage(bool isLogIn) {
        if (auto* signUp = _signUpRoot.Get()) signUp->SetActive(!isLogIn);
        if (auto* logOut = _logOutRoot.Get()) logOut->SetActive(isLogIn);
    }

    void ShowInformerText(std::string text) {
        if (auto* informer = _informedText.Get()) informer->Show(std::move(text));
    }
};

}  // namespace hub
