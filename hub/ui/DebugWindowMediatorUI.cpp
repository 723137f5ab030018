/*
 * Fills the debug window with the remote configuration once, when it opens, and closes it through
 * the conductor; later configuration changes do not reach an open window.
 */
#include "hub/ui/DebugWindowMediatorUI.h"

#include <utility>

#include "hub/ui/ActionOutOfRange.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/core/Exception.h"

namespace hub {

DebugWindowMediatorUI::DebugWindowMediatorUI(DebugWindowViewUI& view,
                                             std::shared_ptr<IRemoteConfigDirector> remoteConfig,
                                             std::shared_ptr<WindowsConductorUI> conductorUI)
    : BaseMediator(view), _remoteConfig(std::move(remoteConfig)), _conductorUI(std::move(conductorUI)) {}

void DebugWindowMediatorUI::OnInitialize() {
    auto& view = *window;
    // Subscribing comes before the early return below, so the close button also works while no
    // configuration is loaded.
    _clickSubscription =
        view.OnClickButton().Add([this](DebugWindowAction action) { ProcessClickWindowButton(action); });
    const auto config = _remoteConfig->RemoteConfig();
    if (!config) {
        view.AddConfigValue(NotLoadedText);
        return;
    }
    for (const auto* value : config->GetRemoteValues())
        view.AddConfigValue(value->Key() + "=" + GetValueAsString(value) + "\n");
}

void DebugWindowMediatorUI::OnDestroy() {
    if (auto* view = window.Get()) view->OnClickButton().Remove(_clickSubscription);
}

void DebugWindowMediatorUI::ProcessClickWindowButton(DebugWindowAction action) {
    if (action != DebugWindowAction::CloseSelfWindow) throw ActionOutOfRange("action", action);
    // Keeps the mediator alive until this method returns, even if closing drops the last other
    // reference.
    const auto self = shared_from_this();
    _conductorUI->Close(this);
}

std::string DebugWindowMediatorUI::GetValueAsString(const IRemoteValue* remoteValue) {
    if (!remoteValue) return "parse_error";
    try {
        return remoteValue->ValueText();
    } catch (const platform::Exception&) {
        // One unreadable value costs only its own text and the listing goes on; exceptions of
        // other types still pass through.
        return "parse_error";
    }
}

}  // namespace hub
