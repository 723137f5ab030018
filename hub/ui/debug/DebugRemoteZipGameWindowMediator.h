#pragma once

#include "hub/ui/debug/DebugRemoteAddressPanel.h"
#include "hub/ui/debug/DebugRemoteZipGameWindowAction.h"
#include "hub/ui/debug/DebugRemoteZipGameWindowViewUI.h"

namespace hub {

// The address of a zipped game build.
class DebugRemoteZipGameWindowMediator
    : public DebugRemoteAddressPanel<DebugRemoteZipGameWindowViewUI, DebugRemoteZipGameWindowAction> {
public:
    explicit DebugRemoteZipGameWindowMediator(DebugRemoteZipGameWindowViewUI& view) : DebugRemoteAddressPanel(view) {}
};

}  // namespace hub
