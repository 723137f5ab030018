#pragma once

#include "hub/ui/debug/DebugRemoteDemoZipWindowButtonUI.h"
#include "hub/ui/debug/DebugRemotePanelViewUI.h"

namespace hub {

// The demo archive panel: a Load button, not available yet.
class DebugRemoteDemoZipWindowViewUI : public DebugRemotePanelViewUI<DebugRemoteDemoZipWindowButtonUI> {};

}  // namespace hub
