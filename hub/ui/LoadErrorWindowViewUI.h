#pragma once

#include <string>
#include <vector>

#include "framework/windows/WindowUI.h"
#include "hub/ui/LoadErrorWindowButtonUI.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Label.h"

namespace hub {

// The load-error window: a description, a retry button and that button's label.
class LoadErrorWindowViewUI : public framework::WindowUI {
public:
    platform::Handle<platform::Label> _description;
    platform::Handle<platform::Label> _buttonText;
    std::vector<platform::Handle<LoadErrorWindowButtonUI>> windowButtons;

    LoadErrorWindowViewUI& SetDescription(std::string text) {
        if (auto* label = _description.Get()) label->SetText(std::move(text));
        return *this;
    }
    LoadErrorWindowViewUI& SetButtonText(std::string text) {
        if (auto* label = _buttonText.Get()) label->SetText(std::move(text));
        return *this;
    }
};

}  // namespace hub
