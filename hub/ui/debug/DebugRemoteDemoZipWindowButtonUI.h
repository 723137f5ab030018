#pragma once

#include "framework/widgets/BaseButton.h"
#include "hub/ui/debug/DebugRemoteDemoZipWindowAction.h"

namespace hub {

// A button of the demo archive panel.
class DebugRemoteDemoZipWindowButtonUI : public framework::BaseButton<DebugRemoteDemoZipWindowAction> {};

}  // namespace hub
