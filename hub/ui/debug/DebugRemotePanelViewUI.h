#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/windows/WindowUI.h"
#include "hub/ui/InformedText.h"
#include "platform/scene/Handle.h"
#include "platform/ui/InputField.h"

namespace hub {

// What the three remote panels' views share: the toast, the address field of
// the two address panels (none on the demo panel) and the panel's buttons.
template <typename TButton>
class DebugRemotePanelViewUI : public framework::WindowUI {
public:
    platform::Handle<InformedText> _informed;
    platform::Handle<platform::InputField> _input;
    std::vector<platform::Handle<TButton>> windowButtons;

    void ShowInformer(std::string text) {
        if (auto* informer = _informed.Get()) informer->Show(std::move(text));
    }
    std::string GetInputUrl() const {
        const auto* input = _input.Get();
        return input ? input->Text() : std::string();
    }
};

}  // namespace hub
