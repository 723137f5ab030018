/*
 * Joins the generic tab bar to the tab switcher interface by passing the interface's calls on to
 * BaseSwitcher, and adds the bar's height and its sibling order.
 */
#pragma once

#include "framework/windows/ITabSwitcher.h"
#include "hub/ui/debug/BaseSwitcher.h"
#include "hub/ui/debug/PanelType.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"

namespace hub {

// The tab bar of the debug panels, as the tab windows manager drives it.
class ControlPanelSwitcher : public BaseSwitcher<PanelType>, public framework::ITabSwitcher<PanelType> {
public:
    platform::Handle<platform::RectTransform> _selfRect;

    platform::Event<PanelType>& OnClickOpenTab() override { return BaseSwitcher::OnClickOpenTab(); }
    // Declaring this overload hides the base's two-argument one; the using line restores it for
    // callers such as DebugFolderWindowMediator::OpenFrom.
    void OpenTabSmooth(PanelType target) override { BaseSwitcher::OpenTabSmooth(target); }
    using BaseSwitcher::OpenTabSmooth;

    // Gives 0 when the rect is unset or destroyed.
    float Height() const override {
        const auto* rect = _selfRect.Get();
        return rect ? rect->Rect().height : 0.0f;
    }
    void SetAsLastSibling() override { GetTransform().SetAsLastSibling(); }
    void Configure() { _switcherConfiguration.Configure(); }
};

}  // namespace hub
