#include "hub/ui/ActionOutOfRange.h"
#include "hub/ui/WindowButtons.h"
#include "hub/ui/debug/DebugRemoteDemoZipWindowMediator.h"
#include "hub/ui/debug/DebugRemoteGameWindowMediator.h"
#include "hub/ui/debug/DebugScrollerDirector.h"

namespace hub {

void DebugRemoteGameWindowMediator::ProcessOpenWindow(PanelType to) {
    if (_scrollerDirector) _scrollerDirector->OpenPanel(to, PanelType::RemoteGameUrl);
}

DebugRemoteDemoZipWindowMediator::DebugRemoteDemoZipWindowMediator(DebugRemoteDemoZipWindowViewUI& view)
    : BaseReactiveMediator(view, ReactiveButtons<DebugRemoteDemoZipWindowAction>(view.windowButtons)) {}

void DebugRemoteDemoZipWindowMediator::ProceedButtonAction(DebugRemoteDemoZipWindowAction action) {
    if (action != DebugRemoteDemoZipWindowAction::Load) throw ActionOutOfRange("action", action);
    if (auto* view = window.Get()) view->ShowInformer("Now Demo zip in development");
}

IDebugPanelMediator& DebugRemoteDemoZipWindowMediator::AssignWindowsManager(DebugScrollerDirector& host) {
    _scrollerDirector = &host;
    return *this;
}

void DebugRemoteDemoZipWindowMediator::ProcessOpenWindow(PanelType to) {
    if (_scrollerDirector) _scrollerDirector->OpenPanel(to, PanelType::RemoteDemoZip);
}

}  // namespace hub
