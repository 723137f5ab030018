#pragma once

#include "framework/widgets/BaseButton.h"
#include "hub/ui/debug/DebugFolderWindowAction.h"

namespace hub {

// A button of the local folder panel.
class DebugFolderWindowButtonUI : public framework::BaseButton<DebugFolderWindowAction> {};

}  // namespace hub
