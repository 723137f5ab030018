#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/CanvasGroup.h"

namespace framework {

// The view of a window: sits on the root object of a window template and owns
// its widgets; all behaviour lives in the window's mediator. The fields are set
// by the template.
class WindowUI : public platform::Component {
public:
    static constexpr bool RequiresRectTransform = true;

    // Pointer blocking turns the window's input on and off; fades animate its alpha.
    platform::Handle<platform::CanvasGroup> group;
    // When set, transitions move and measure this rectangle instead of the view's own.
    platform::Handle<platform::RectTransform> overrideTransition;
    // When set, tab windows fit this rectangle above the tab bar instead of the view's own.
    platform::Handle<platform::RectTransform> overrideTabView;

    // The editor's reset: an empty group takes the canvas group of this object.
    void Reset();

    std::string Describe() const override;
};

}  // namespace framework
