#pragma once

#include <memory>
#include <string>

#include "framework/windows/BaseMediator.h"
#include "hub/remoteconfig/IRemoteConfigDirector.h"
#include "hub/remoteconfig/IRemoteValue.h"
#include "hub/ui/DebugWindowViewUI.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"

namespace hub {

class WindowsConductorUI;

// Lists the remote configuration values loaded when the window opens, one
// "key=value" line each; the close button closes the window.
class DebugWindowMediatorUI : public framework::BaseMediator<DebugWindowViewUI>,
                              public std::enable_shared_from_this<DebugWindowMediatorUI> {
public:
    using Inject = platform::Deps<IRemoteConfigDirector, WindowsConductorUI>;

    // Shown instead of the listing before the first remote configuration is built.
    static constexpr std::string_view NotLoadedText = "Remote configuration not loaded yet\n";

    DebugWindowMediatorUI(DebugWindowViewUI& view, std::shared_ptr<IRemoteConfigDirector> remoteConfig,
                          std::shared_ptr<WindowsConductorUI> conductorUI);

    void OnInitialize() override;
    void OnDestroy() override;
    void ProcessClickWindowButton(DebugWindowAction action);

    DebugWindowViewUI* View() const { return window.Get(); }

    // The value's current text; "parse_error" for a value that offers none.
    static std::string GetValueAsString(const IRemoteValue* remoteValue);

private:
    const std::shared_ptr<IRemoteConfigDirector> _remoteConfig;
    const std::shared_ptr<WindowsConductorUI> _conductorUI;
    platform::Subscription _clickSubscription = 0;
};

}  // namespace hub
