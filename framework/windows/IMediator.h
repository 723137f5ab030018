#pragma once

#include <concepts>
#include <type_traits>

#include "framework/windows/IWindowListener.h"
#include "platform/core/Math.h"

namespace framework {

// The handle by which callers and managers drive a window.
class IMediator : public IWindowListener {
public:
    // Shows or hides the window.
    virtual void SetActive(bool value) = 0;
    // Places the view (local position under the windows root).
    virtual void SetPosition(platform::Vector3 value) = 0;
    // Lets the window take pointer input or not.
    virtual void SetInteraction(bool value) = 0;
    virtual bool IsActive() const = 0;
    // Destroys the window's view.
    virtual void Destroy() = 0;
};

// The classes a windows manager opens and closes.
template <typename T>
concept MediatorClass = std::is_class_v<T> && std::derived_from<T, IMediator>;

}  // namespace framework
