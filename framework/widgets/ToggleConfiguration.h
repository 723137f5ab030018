#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Toggle.h"

namespace framework {

// A toggle of a window template and the action value it stands for.
template <typename T>
    requires std::is_enum_v<T>
class ToggleConfiguration {
public:
    ToggleConfiguration() = default;
    // A clone's copy takes the settings; it observes its own toggle once started.
    ToggleConfiguration(const ToggleConfiguration& other) : _toggle(other._toggle), _action(other._action) {}
    ToggleConfiguration& operator=(const ToggleConfiguration&) = delete;
    ~ToggleConfiguration() {
        for (const auto& [observed, id] : _observations)
            if (auto* control = observed.Get()) control->OnValueChanged().Remove(id);
    }

    platform::Handle<platform::Toggle> _toggle;
    T _action{};

    // Raised with `_action` and the new state on every change of `_toggle`.
    platform::Event<T, bool>& OnClickToggle() { return _onClickToggle; }

    void ObserveToggle() {
        auto* control = _toggle.Get();
        if (!control) return;
        _observations.emplace_back(
            _toggle, control->OnValueChanged().Add([this](bool value) { ToggleClick(value); }));
    }

    void ToggleClick(bool value) {
        if (_onClickToggle.HasHandlers()) _onClickToggle.Raise(_action, value);
    }

    // Fills an empty toggle reference from `root`'s object, like ValidateButton.
    void ValidateToggle(platform::Transform& root) {
        if (!_toggle) _toggle = root.Object().GetComponent<platform::Toggle>();
    }

private:
    platform::Event<T, bool> _onClickToggle;
    std::vector<std::pair<platform::Handle<platform::Toggle>, platform::Subscription>> _observations;
};

}  // namespace framework
