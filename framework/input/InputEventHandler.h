#pragma once

#include <memory>
#include <type_traits>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/PointerEventData.h"

namespace framework {

// Hears the pointer down, drag and up of its UI element and passes them on,
// keeping the data of the gesture in progress so that another element can take
// the rest of the gesture over.
class InputEventHandler : public platform::Component,
                          public platform::IPointerDownHandler,
                          public platform::IDragHandler,
                          public platform::IPointerUpHandler {
public:
    using PointerEvent = platform::Event<platform::PointerEventData&>;

    PointerEvent PointerDown;
    PointerEvent PointerDrag;
    PointerEvent PointerUp;

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;

    // Hands the gesture in progress over to `to`.
    template <typename T>
    bool TryTakeOverControl(T& to) {
        return TryTakeOverControl(to, _eventData.lock().get());
    }

    // With `data` present, `to`'s object becomes both the pressed and the
    // dragged object of it, so the rest of that gesture (drags and the
    // release) goes to `to`: true. Without: false, nothing changed.
    template <typename T>
    bool TryTakeOverControl(T& to, platform::PointerEventData* data) {
        static_assert(std::is_base_of_v<platform::Component, T>, "T must be a component type");
        if (!data) return false;
        data->SetPointerPress(&to.Object());
        data->SetPointerDrag(&to.Object());
        return true;
    }

private:
    // Weak: the event system owns the data, and ends it with the gesture.
    std::weak_ptr<platform::PointerEventData> _eventData;
};

}  // namespace framework
