#pragma once

#include <type_traits>

#include "platform/core/Event.h"

namespace framework {

// The tab bar of tab windows, over the tab enumeration.
template <typename T>
    requires std::is_enum_v<T>
class ITabSwitcher {
public:
    virtual ~ITabSwitcher() = default;

    // The bar's height in UI units.
    virtual float Height() const = 0;
    // Raised with the tab the user tapped.
    virtual platform::Event<T>& OnClickOpenTab() = 0;
    // Puts the bar after its siblings, above the tab windows.
    virtual void SetAsLastSibling() = 0;
    // Shows `tab` as the selected one, with the bar's own animation.
    virtual void OpenTabSmooth(T tab) = 0;
};

}  // namespace framework
