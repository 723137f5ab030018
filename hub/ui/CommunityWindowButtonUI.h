#pragma once

#include "framework/widgets/BaseButton.h"
#include "hub/ui/CommunityWindowAction.h"

namespace hub {

// A button of the community window.
class CommunityWindowButtonUI : public framework::BaseButton<CommunityWindowAction> {};

}  // namespace hub
