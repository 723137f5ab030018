#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/windows/BaseReactiveMediator.h"
#include "hub/core/IAnalyticsDirector.h"
#include "hub/ui/CommunityWindowAction.h"
#include "hub/ui/CommunityWindowViewUI.h"
#include "hub/ui/UserPanelType.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "platform/scene/Handle.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace hub {

class WindowsConductorUI;

// Cross-promotion: a tap on an app's tile reports it and opens its store page
// through the analytics director; the chat button opens the community chat.
class CommunityWindowMediatorUI
    : public framework::BaseReactiveMediator<CommunityWindowViewUI, CommunityWindowAction>,
      public std::enable_shared_from_this<CommunityWindowMediatorUI> {
public:
    using Inject = platform::Deps<WindowsConductorUI, IAnalyticsDirector>;

    static constexpr std::string_view CrossPromoPlace = "comm_ui";

    CommunityWindowMediatorUI(CommunityWindowViewUI& view, std::shared_ptr<WindowsConductorUI> conductor,
                              std::shared_ptr<IAnalyticsDirector> analyticsDirector);
    ~CommunityWindowMediatorUI() override;

    void OnInitialize() override;
    void OnDestroy() override;
    void ProceedButtonAction(CommunityWindowAction action) override;

    CommunityWindowViewUI* View() const { return window.Get(); }
    // The tiles made for the list, in display order.
    std::vector<CommunityGameItemUI*> Instances() const;

    // The app's store page in the browser.
    static void OpedDefaultGameStore(const CommunityGameData& data);

private:
    void InstantiateAndInitializeData();
    void DisposeInstancesData();
    void ProcessClickGameItem(const std::shared_ptr<CommunityGameData>& data);
    void ProcessDiscord();
    void ProcessClickUserPanel(UserPanelType panelType, bool isOn);

    const std::shared_ptr<WindowsConductorUI> _conductor;
    const std::shared_ptr<IAnalyticsDirector> _analyticsDirector;
    const platform::CancellationTokenSource _cts;
    std::vector<std::pair<platform::Handle<CommunityGameItemUI>, platform::Subscription>> _instances;
    platform::Subscription _panelSubscription = 0;
};

}  // namespace hub
