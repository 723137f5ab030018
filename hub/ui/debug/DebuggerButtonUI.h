#pragma once

#include <string_view>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"

namespace hub {

// The base of the testers' hidden buttons: an unlabelled button whose feature
// runs only on every threshold-th click.
class DebuggerButtonUI : public platform::Component {
public:
    static constexpr std::string_view LogMarker = "HubDebug";

    platform::Handle<platform::Button> _button;
    // A threshold of 0 never fires; a negative one acts like its absolute value.
    int _countClickToActivate = 15;

    int ClickCounter() const { return _clickCounter; }

    void OnClickToShowDebugger();

protected:
    virtual void ProcessDebugFeature() = 0;

    void Start() override;
    void OnDestroy() override;

    // Logs under the hidden buttons' tag.
    static void LogDebug(std::string_view text);

private:
    int _clickCounter = 0;
    platform::Subscription _clickSubscription = 0;
};

}  // namespace hub
