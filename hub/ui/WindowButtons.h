#pragma once

#include <type_traits>
#include <vector>

#include "framework/widgets/BaseButton.h"
#include "platform/scene/Handle.h"

namespace hub {

// A view's action buttons as the reactive mediator base takes them; buttons
// already destroyed are left out.
template <typename TAction, typename TButton>
    requires std::is_base_of_v<framework::BaseButton<TAction>, TButton>
std::vector<framework::BaseButton<TAction>*> ReactiveButtons(
    const std::vector<platform::Handle<TButton>>& buttons) {
    std::vector<framework::BaseButton<TAction>*> alive;
    for (const auto& button : buttons)
        if (auto* each = button.Get()) alive.push_back(each);
    return alive;
}

}  // namespace hub
