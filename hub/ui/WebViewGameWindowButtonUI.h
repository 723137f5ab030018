#pragma once

#include "framework/widgets/BaseButton.h"
#include "hub/ui/WebViewGameWindowAction.h"

namespace hub {

// A button of the web game frame window.
class WebViewGameWindowButtonUI : public framework::BaseButton<WebViewGameWindowAction> {};

}  // namespace hub
