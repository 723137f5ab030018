/*
 * Declares a title row that remembers which category it stands for. Initialize assigns the id and
 * texts, and the button's click is forwarded through ClickAbyss to the row's own event.
 */
#pragma once

#include <string>

#include "hub/ui/CatalogScrollerItem.h"
#include "platform/core/Event.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RecyclingListCellView.h"

namespace hub {

// A category's title row: a tap raises the category's id and the title shown.
class ScrollerHeaderAbyss : public platform::RecyclingListCellView, public CatalogScrollerItem {
public:
    platform::Handle<platform::Label> _title;
    platform::Handle<platform::RectTransform> _selfRect;
    platform::Handle<platform::Label> _debugText;
    platform::Handle<platform::Button> _abyssButton;

    // The category's id and title.
    platform::Event<const std::string&, const std::string&>& OnClickAbyss() { return _onClickAbyss; }

    platform::Vector2 Size() const { return SizeOf(_selfRect); }
    platform::RecyclingListCellView& Instance() { return *this; }
    const std::string& AssignedId() const { return _assignedId; }

    ScrollerHeaderAbyss& Initialize(std::string header, std::string id);
    // Drops the row's outside listeners, so a reused cell can be bound again without raising the
    // event twice; the button's own subscription stays.
    ScrollerHeaderAbyss& ClearEventListeners();
    void ClickAbyss();
    void CancelView() override {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Event<const std::string&, const std::string&> _onClickAbyss;
    // Kept apart from the debug label, so taps don't depend on that label.
    std::string _assignedId;
    // Handed back in OnDestroy to unhook the button.
    platform::Subscription _clickSubscription = 0;
};

}  // namespace hub
