#pragma once

#include "framework/widgets/BaseButton.h"
#include "hub/ui/debug/DebugRemoteZipGameWindowAction.h"

namespace hub {

// A button of the game archive panel.
class DebugRemoteZipGameWindowButtonUI : public framework::BaseButton<DebugRemoteZipGameWindowAction> {};

}  // namespace hub
