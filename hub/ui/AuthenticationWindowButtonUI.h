#pragma once

#include "framework/widgets/BaseButton.h"
#include "hub/ui/AuthenticationWindowAction.h"

namespace hub {

// A button of the account window.
class AuthenticationWindowButtonUI : public framework::BaseButton<AuthenticationWindowAction> {};

}  // namespace hub
