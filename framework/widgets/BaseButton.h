#pragma once

#include <optional>
#include <type_traits>

#include <fmt/format.h>

#include "framework/log/Log.h"
#include "framework/widgets/ButtonConfiguration.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace framework {

// A window button that raises one action value of its window when clicked;
// the window's mediator subscribes one handler to all of its buttons.
template <typename T>
    requires std::is_enum_v<T>
class BaseButton : public platform::Component {
public:
    BaseButton() { configuration.emplace(); }

    // Set on the template; may be left out.
    std::optional<ButtonConfiguration<T>> configuration;

    // Handlers run in subscription order.
    platform::Event<T>& OnClickButton() { return onClickButton_; }

    void ClickButton(T action) {
        if (onClickButton_.HasHandlers()) onClickButton_.Raise(action);
    }

    // Logs the simulation line, then clicks as a tap would.
    virtual void SimulateClick() {
        if (configuration) configuration->SimulateClick();
    }

    // Checks the configuration against this object again.
    virtual void ForceValidate() { OnValidate(); }

    // The editor's validation step, run whenever the values change.
    void OnValidate() {
        if (configuration) configuration->ValidateButton(GetTransform());
    }

protected:
    // The wiring lives as long as the component.
    void Start() override {
        if (!configuration || !configuration->button) {
            Log::Warning(fmt::format("{0} has no button to observe", ToString()));
            return;
        }
        configuration->ObserveButton();
        configuration->OnClickButton().Add([this](T action) { ClickButton(action); });
    }

private:
    platform::Event<T> onClickButton_;
};

}  // namespace framework
