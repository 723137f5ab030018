#pragma once

#include <vector>

#include "framework/windows/WindowUI.h"
#include "hub/ui/NoInternetWindowButtonUI.h"
#include "platform/scene/Handle.h"

namespace hub {

// The no-network window: a notice and a refresh button.
class NoInternetWindowViewUI : public framework::WindowUI {
public:
    std::vector<platform::Handle<NoInternetWindowButtonUI>> windowButtons;
};

}  // namespace hub
