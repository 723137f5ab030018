#pragma once

#include "framework/widgets/BaseButton.h"
#include "hub/ui/NoInternetWindowAction.h"

namespace hub {

// A button of the no-network window.
class NoInternetWindowButtonUI : public framework::BaseButton<NoInternetWindowAction> {};

}  // namespace hub
