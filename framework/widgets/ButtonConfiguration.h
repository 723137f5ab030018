#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "framework/widgets/ActionName.h"
#include "platform/core/Event.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"

namespace framework {

// A button of a window template and the action value it stands for.
template <typename T>
    requires std::is_enum_v<T>
class ButtonConfiguration {
public:
    ButtonConfiguration() = default;
    // A clone's copy takes the settings; it observes its own control once started.
    ButtonConfiguration(const ButtonConfiguration& other) : button(other.button), action(other.action) {}
    ButtonConfiguration& operator=(const ButtonConfiguration&) = delete;
    // The UI button outlives its listeners only if they are taken off it.
    ~ButtonConfiguration() {
        for (const auto& [observed, id] : observations_)
            if (auto* control = observed.Get()) control->OnClick().Remove(id);
    }

    // The clickable control; validation fills an empty one from the button's object.
    platform::Handle<platform::Button> button;
    T action{};

    // Raised with `action` on every click of `button`.
    platform::Event<T>& OnClickButton() { return onClickButton_; }

    // Listens to the control's clicks; without a control there is nothing to hear.
    void ObserveButton() {
        auto* control = button.Get();
        if (!control) return;
        observations_.emplace_back(button, control->OnClick().Add([this] { ButtonClick(); }));
    }

    void ButtonClick() {
        if (onClickButton_.HasHandlers()) onClickButton_.Raise(action);
    }

    // Fills an empty control reference (a destroyed control counts as empty) with
    // the button of `root`'s object, if it has one; a set reference stays.
    void ValidateButton(platform::Transform& root) {
        if (!button) button = root.Object().GetComponent<platform::Button>();
    }

    void SimulateClick() {
        Log::Info(fmt::format("Invoke editor simulation action: {0}", ActionName(action)));
        ButtonClick();
    }

private:
    platform::Event<T> onClickButton_;
    std::vector<std::pair<platform::Handle<platform::Button>, platform::Subscription>> observations_;
};

}  // namespace framework
