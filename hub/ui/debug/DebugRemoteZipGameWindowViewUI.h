#pragma once

#include "hub/ui/debug/DebugRemoteZipGameWindowButtonUI.h"
#include "hub/ui/debug/DebugRemotePanelViewUI.h"

namespace hub {

// The game archive panel: an archive address field and its Load button.
class DebugRemoteZipGameWindowViewUI : public DebugRemotePanelViewUI<DebugRemoteZipGameWindowButtonUI> {};

}  // namespace hub
