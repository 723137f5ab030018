#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/windows/WindowUI.h"
#include "hub/ui/CommunityGameData.h"
#include "hub/ui/CommunityGameItemUI.h"
#include "hub/ui/CommunityWindowButtonUI.h"
#include "hub/ui/InformedText.h"
#include "hub/ui/UserPanelUI.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"

namespace hub {

// The community window: the makers' other apps, one tile each, and the
// community chat button. The list is data of the template.
class CommunityWindowViewUI : public framework::WindowUI {
public:
    platform::Handle<InformedText> _informedText;
    // The tile template, kept outside every scene.
    platform::Handle<CommunityGameItemUI> _viewItemPrefab;
    platform::Handle<UserPanelUI> _userPanel;
    platform::Handle<platform::RectTransform> _itemsRoot;
    // In display order.
    std::vector<std::shared_ptr<CommunityGameData>> _games;
    std::vector<platform::Handle<CommunityWindowButtonUI>> windowButtons;

    UserPanelUI* UserPanel() const { return _userPanel.Get(); }
    const std::vector<std::shared_ptr<CommunityGameData>>& Games() const { return _games; }
    CommunityGameItemUI* ViewItemPrefab() const { return _viewItemPrefab.Get(); }
    platform::RectTransform* ItemsRoot() const { return _itemsRoot.Get(); }

    void ShowInformerText(std::string text) {
        if (auto* informer = _informedText.Get()) informer->Show(std::move(text));
    }
};

}  // namespace hub
