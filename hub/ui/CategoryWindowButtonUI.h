#pragma once

#include "framework/widgets/BaseButton.h"
#include "hub/ui/CategoryWindowAction.h"

namespace hub {

// A button of the categories window; the one that leads back from a single
// category raises ExitCategory.
class CategoryWindowButtonUI : public framework::BaseButton<CategoryWindowAction> {};

}  // namespace hub
