#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/windows/WindowUI.h"
#include "hub/ui/InformedText.h"
#include "hub/ui/debug/ControlPanelSwitcher.h"
#include "hub/ui/debug/DebugFolderWindowButtonUI.h"
#include "platform/scene/Handle.h"

namespace hub {

// The local folder panel: load, verify and reset buttons, the toast and a tab
// bar of its own.
class DebugFolderWindowViewUI : public framework::WindowUI {
public:
    platform::Handle<InformedText> _informed;
    platform::Handle<ControlPanelSwitcher> _switcher;
    std::vector<platform::Handle<DebugFolderWindowButtonUI>> windowButtons;

    void ShowInformer(std::string text) {
        if (auto* informer = _informed.Get()) informer->Show(std::move(text));
    }
};

}  // namespace hub
