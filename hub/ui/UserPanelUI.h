#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "hub/ui/UserPanelType.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Toggle.h"

namespace hub {

// The tab bar of the four main windows: it reports taps and shows the current
// tab; the window that owns it does the switching (SwitchTab).
class UserPanelUI : public platform::Component {
public:
    struct ToggleData {
        platform::Handle<platform::Toggle> toggle;
        UserPanelType type = UserPanelType::Unknown;
    };

    std::vector<ToggleData> _panels;

    // Raised with the tab and the toggle's new state.
    platform::Event<UserPanelType, bool>& OnClickToPanel() { return _onClickToPanel; }

    // Turns on exactly the tabs listed, raising no event.
    void SetViewAsActive(const std::vector<UserPanelType>& types);
    void ClickToPanel(UserPanelType type, bool isActive);

    // The tab rule every main window applies to a bar event: its own tab is
    // marked as the only current one; another tab closes the window
    // (`closeOwn`), then opens the tapped one (`openTab`). Anything but the
    // four tabs: ArgumentOutOfRangeException naming "panelType", with the
    // window left open. Closing may free the caller, so `openTab` must not need it.
    void SwitchTab(UserPanelType own, UserPanelType panelType, const std::function<void()>& closeOwn,
                   const std::function<void(UserPanelType)>& openTab);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Event<UserPanelType, bool> _onClickToPanel;
    std::vector<std::pair<platform::Handle<platform::Toggle>, platform::Subscription>> _listeners;
};

}  // namespace hub
