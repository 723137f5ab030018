#pragma once

#include "framework/windows/BaseReactiveMediator.h"
#include "hub/ui/debug/DebugRemoteDemoZipWindowAction.h"
#include "hub/ui/debug/DebugRemoteDemoZipWindowViewUI.h"
#include "hub/ui/debug/IDebugPanelMediator.h"

namespace hub {

// The demo archive panel: not available yet, and says so.
class DebugRemoteDemoZipWindowMediator
    : public framework::BaseReactiveMediator<DebugRemoteDemoZipWindowViewUI, DebugRemoteDemoZipWindowAction>,
      public IDebugPanelMediator {
public:
    explicit DebugRemoteDemoZipWindowMediator(DebugRemoteDemoZipWindowViewUI& view);

    void OnInitialize() override { SubscribeToWindowsButtons(); }
    void OnDestroy() override { UnsubscribeToWindowsButtons(); }
    void ProceedButtonAction(DebugRemoteDemoZipWindowAction action) override;

    IDebugPanelMediator& OpenFrom(PanelType) override { return *this; }
    IDebugPanelMediator& AssignWindowsManager(DebugScrollerDirector& host) override;
    // Brings the panel `to` into view, this one moving aside.
    void ProcessOpenWindow(PanelType to);

    DebugRemoteDemoZipWindowViewUI* View() const { return window.Get(); }

private:
    DebugScrollerDirector* _scrollerDirector = nullptr;
};

}  // namespace hub
