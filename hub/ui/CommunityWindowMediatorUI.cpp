/*
 * Runs the community window: it makes one tile per listed app, reports tile taps to the analytics
 * director, opens the chat link and switches tabs through the conductor. OnInitialize adds the
 * subscriptions and OnDestroy removes them, using the ids kept in between. The view is reached
 * through a handle that can be empty by the time of teardown.
 */
#include "hub/ui/CommunityWindowMediatorUI.h"

#include <string>

#include "hub/core/TasksExtensions.h"
#include "hub/ui/ActionOutOfRange.h"
#include "hub/ui/HubLinks.h"
#include "hub/ui/WindowButtons.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/scene/SceneObject.h"

namespace hub {

// The base gets its buttons from the view during construction, so the template must have filled
// windowButtons by then.
CommunityWindowMediatorUI::CommunityWindowMediatorUI(CommunityWindowViewUI& view,
                                                     std::shared_ptr<WindowsConductorUI> conductor,
                                                     std::shared_ptr<IAnalyticsDirector> analyticsDirector)
    : BaseReactiveMediator(view, ReactiveButtons<CommunityWindowAction>(view.windowButtons)),
      _conductor(std::move(conductor)),
      _analyticsDirector(std::move(analyticsDirector)) {}

CommunityWindowMediatorUI::~CommunityWindowMediatorUI() { TasksExtensions::SafeCancelAndDispose(&_cts); }

void CommunityWindowMediatorUI::OnInitialize() {
    if (auto* panel = window->UserPanel()) {
        _panelSubscription = panel->OnClickToPanel().Add(
            [this](UserPanelType type, bool isOn) { ProcessClickUserPanel(type, isOn); });
        panel->SetViewAsActive({UserPanelType::Community});
    }
    SubscribeToWindowsButtons();
    InstantiateAndInitializeData();
}

void CommunityWindowMediatorUI::OnDestroy() {
    TasksExtensions::SafeCancelAndDispose(&_cts);
    // If the view or its panel is already gone, there is nothing left to unsubscribe from.
    if (auto* view = window.Get())
        if (auto* panel = view->UserPanel()) panel->OnClickToPanel().Remove(_panelSubscription);
    UnsubscribeToWindowsButtons();
    DisposeInstancesData();
}

void CommunityWindowMediatorUI::InstantiateAndInitializeData() {
    auto* view = window.Get();
    auto* prefab = view->ViewItemPrefab();
    for (const auto& entry : view->Games()) {
        // Entries without an Android bundle get no tile. CheckListedGames lets exactly these lack
        // an icon, since InitializeSprite throws on a missing one.
        if (!entry || entry->androidBundle.empty()) continue;
        auto& cell = platform::SceneObject::Instantiate(*prefab, view->ItemsRoot());
        cell.InitializeModel(entry);
        cell.InitializeSprite(entry->icon);
        const auto id = cell.OnClickToItem().Add(
            [this](const std::shared_ptr<CommunityGameData>& data) { ProcessClickGameItem(data); });
        // Keeps the id with the cell, as removing the handler needs both.
        _instances.emplace_back(&cell, id);
    }
}

void CommunityWindowMediatorUI::DisposeInstancesData() {
    for (const auto& [cell, id] : _instances)
        if (auto* alive = cell.Get()) alive->OnClickToItem().Remove(id);
    // Clearing the list makes a repeated call harmless; the tiles themselves are not destroyed
    // here.
    _instances.clear();
}

std::vector<CommunityGameItemUI*> CommunityWindowMediatorUI::Instances() const {
    std::vector<CommunityGameItemUI*> cells;
    // A tile that no longer exists yields a null entry, so positions still match the list of
    // instances.
    for (const auto& [cell, id] : _instances) cells.push_back(cell.Get());
    return cells;
}

void CommunityWindowMediatorUI::ProcessClickGameItem(const std::shared_ptr<CommunityGameData>& data) {
    _analyticsDirector->OpenClickCrossPromo(data->androidBundle, data->iosAppId, std::string(CrossPromoPlace));
}

void CommunityWindowMediatorUI::ProceedButtonAction(CommunityWindowAction action) {
    if (action != CommunityWindowAction::Discord) throw ActionOutOfRange("action", action);
    ProcessDiscord();
}

void CommunityWindowMediatorUI::ProcessDiscord() { HubLinks::Open(std::string(HubLinks::DiscordInvite)); }

void CommunityWindowMediatorUI::ProcessClickUserPanel(UserPanelType panelType, bool isOn) {
    static_cast<void>(isOn);
    // Closing lets go of this window's mediator.
    const auto self = shared_from_this();
    auto* view = window.Get();
    auto* panel = view ? view->UserPanel() : nullptr;
    if (!panel) return;
    // The second callback holds its own copy of the conductor instead of `this`, so it does not
    // depend on the mediator once the first has closed the window.
    panel->SwitchTab(
        UserPanelType::Community, panelType, [this] { _conductor->Close(this); },
        [conductor = _conductor](UserPanelType tab) { conductor->OpenTab(tab); });
}

void CommunityWindowMediatorUI::OpedDefaultGameStore(const CommunityGameData& data) {
    HubLinks::Open(HubLinks::StorePage(data.androidBundle));
}

}  // namespace hub
