#pragma once

#include "framework/widgets/BaseButton.h"
#include "hub/ui/GameSelectionWindowAction.h"

namespace hub {

// A button of the home window.
class GameSelectionWindowButtonUI : public framework::BaseButton<GameSelectionWindowAction> {};

}  // namespace hub
