#pragma once

#include "hub/ui/debug/DebugRemoteAddressPanel.h"
#include "hub/ui/debug/DebugRemoteGameWindowAction.h"
#include "hub/ui/debug/DebugRemoteGameWindowViewUI.h"

namespace hub {

// The address of a web game.
class DebugRemoteGameWindowMediator
    : public DebugRemoteAddressPanel<DebugRemoteGameWindowViewUI, DebugRemoteGameWindowAction> {
public:
    explicit DebugRemoteGameWindowMediator(DebugRemoteGameWindowViewUI& view) : DebugRemoteAddressPanel(view) {}

    // Brings the panel `to` into view, this one moving aside.
    void ProcessOpenWindow(PanelType to);
};

}  // namespace hub
