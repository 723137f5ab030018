#pragma once

#include "framework/widgets/BaseButton.h"
#include "hub/ui/LoadErrorWindowAction.h"

namespace hub {

// A button of the load-error window.
class LoadErrorWindowButtonUI : public framework::BaseButton<LoadErrorWindowAction> {};

}  // namespace hub
