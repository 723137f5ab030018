#pragma once

#include "framework/widgets/BaseButton.h"
#include "hub/ui/debug/DebugRemoteGameWindowAction.h"

namespace hub {

// A button of the game address panel.
class DebugRemoteGameWindowButtonUI : public framework::BaseButton<DebugRemoteGameWindowAction> {};

}  // namespace hub
