#pragma once

#include "framework/windows/BaseMediator.h"
#include "hub/ui/GameLoadingWindowViewUI.h"

namespace hub {

// The game-loading window's mediator; calls after the window closed do nothing.
class GameLoadingWindowMediator : public framework::BaseMediator<GameLoadingWindowViewUI> {
public:
    explicit GameLoadingWindowMediator(GameLoadingWindowViewUI& view) : BaseMediator(view) {}

    void FillSlider(float value) {
        if (auto* view = window.Get()) view->FillSlider(value);
    }
    void SetSliderMaxValue(float value) {
        if (auto* view = window.Get()) view->SetSliderMaxValue(value);
    }

    GameLoadingWindowViewUI* View() const { return window.Get(); }
};

}  // namespace hub
