#pragma once

#include "framework/widgets/BaseButton.h"
#include "hub/ui/DebugWindowAction.h"

namespace hub {

// A button of the debug window.
class DebugWindowButtonUI : public framework::BaseButton<DebugWindowAction> {};

}  // namespace hub
