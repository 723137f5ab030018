#pragma once

#include "framework/windows/BaseMediator.h"
#include "hub/ui/BootHubWindowViewUI.h"

namespace hub {

// The boot window's mediator; every call reaches the view while it is open and
// nothing once it has closed (a late progress report goes nowhere).
class BootHubWindowMediatorUI : public framework::BaseMediator<BootHubWindowViewUI> {
public:
    explicit BootHubWindowMediatorUI(BootHubWindowViewUI& view) : BaseMediator(view) {}

    void SmoothFillSlider(float value) {
        if (auto* view = window.Get()) view->SmoothFillSlider(value);
    }
    void SetSliderMaxValue(float value) {
        if (auto* view = window.Get()) view->SetSliderMaxValue(value);
    }
    void SetSliderSlowSpeed() {
        if (auto* view = window.Get()) view->SetSliderSlowSpeed();
    }
    void SetSliderFastSpeed() {
        if (auto* view = window.Get()) view->SetSliderFastSpeed();
    }
    void StopSlider() {
        if (auto* view = window.Get()) view->StopSlider();
    }

    BootHubWindowViewUI* View() const { return window.Get(); }
};

}  // namespace hub
