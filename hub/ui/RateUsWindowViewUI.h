#pragma once

#include <vector>

#include "framework/windows/WindowUI.h"
#include "hub/ui/RateUsWindowButtonUI.h"
#include "platform/scene/Handle.h"

namespace hub {

// The rate-us window: a question with a Later and a Rate button.
class RateUsWindowViewUI : public framework::WindowUI {
public:
    std::vector<platform::Handle<RateUsWindowButtonUI>> windowButtons;
};

}  // namespace hub
