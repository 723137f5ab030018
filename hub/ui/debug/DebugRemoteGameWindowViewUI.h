#pragma once

#include "hub/ui/debug/DebugRemoteGameWindowButtonUI.h"
#include "hub/ui/debug/DebugRemotePanelViewUI.h"

namespace hub {

// The game address panel: an address field and its Load button.
class DebugRemoteGameWindowViewUI : public DebugRemotePanelViewUI<DebugRemoteGameWindowButtonUI> {};

}  // namespace hub
