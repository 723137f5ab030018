#pragma once

#include "framework/widgets/BaseButton.h"
#include "hub/ui/RateUsWindowAction.h"

namespace hub {

// A button of the rate-us window.
class RateUsWindowButtonUI : public framework::BaseButton<RateUsWindowAction> {};

}  // namespace hub
