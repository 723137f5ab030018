#pragma once

#include <optional>
#include <type_traits>

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "framework/widgets/ToggleConfiguration.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace framework {

// A window toggle that raises its action value and the new state on each change.
template <typename T>
    requires std::is_enum_v<T>
class BaseToggle : public platform::Component {
public:
    BaseToggle() { _configuration.emplace(); }

    std::optional<ToggleConfiguration<T>> _configuration;

    platform::Event<T, bool>& OnClickToggle() { return _onClickToggle; }

    void ClickToggle(T action, bool value) {
        if (_onClickToggle.HasHandlers()) _onClickToggle.Raise(action, value);
    }

    // The editor's validation step.
    void OnValidate() {
        if (_configuration) _configuration->ValidateToggle(GetTransform());
    }

protected:
    void Start() override {
        if (!_configuration || !_configuration->_toggle) {
            Log::Warning(fmt::format("{0} has no toggle to observe", ToString()));
            return;
        }
        _configuration->ObserveToggle();
        _configuration->OnClickToggle().Add(
            [this](T action, bool value) { ClickToggle(action, value); });
    }

private:
    platform::Event<T, bool> _onClickToggle;
};

}  // namespace framework
