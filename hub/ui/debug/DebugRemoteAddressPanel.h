#pragma once

#include <string>
#include <type_traits>

#include "framework/windows/BaseReactiveMediator.h"
#include "hub/ui/ActionOutOfRange.h"
#include "hub/ui/WindowButtons.h"
#include "hub/ui/debug/DebugGameIds.h"
#include "hub/ui/debug/IDebugPanelMediator.h"
#include "hub/ui/debug/RemoteGameAddress.h"
#include "platform/engine/EngineLog.h"

namespace hub {

// The two address panels: Load checks the typed address and, when it is a
// game's address, hands it on ("OPEN LOADER"); otherwise the toast says so.
template <typename TView, typename TAction>
class DebugRemoteAddressPanel : public framework::BaseReactiveMediator<TView, TAction>, public IDebugPanelMediator {
public:
    static constexpr std::string_view InvalidUrlText = "Input URL not valid";

    void OnInitialize() override { this->SubscribeToWindowsButtons(); }
    void OnDestroy() override { this->UnsubscribeToWindowsButtons(); }

    void ProceedButtonAction(TAction action) override {
        if (action != TAction::Load) throw ActionOutOfRange("action", action);
        ProcessLoad();
    }

    static bool IsValidUrl(std::string_view text) { return RemoteGameAddress::IsValidUrl(text); }

    IDebugPanelMediator& OpenFrom(PanelType) override { return *this; }
    IDebugPanelMediator& AssignWindowsManager(DebugScrollerDirector& host) override {
        _scrollerDirector = &host;
        return *this;
    }

    TView* View() const { return this->window.Get(); }

protected:
    explicit DebugRemoteAddressPanel(TView& view)
        : framework::BaseReactiveMediator<TView, TAction>(view, ReactiveButtons<TAction>(view.windowButtons)) {}

    DebugScrollerDirector* _scrollerDirector = nullptr;

private:
    void ProcessLoad() {
        auto* view = this->window.Get();
        if (!view) return;
        if (!RemoteGameAddress::Accept(view->GetInputUrl())) {
            view->ShowInformer(std::string(InvalidUrlText));
            return;
        }
        platform::EngineLogger::Default().Log(platform::LogType::Log, "OPEN LOADER");
    }
};

}  // namespace hub
