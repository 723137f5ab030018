#pragma once

#include <map>
#include <memory>
#include <vector>

#include "hub/catalog/GamePreviewModel.h"
#include "hub/ui/DraggableObject.h"
#include "hub/ui/PreviewGameItemUI.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ScrollRect.h"

namespace hub {

// Hands each drag gesture on its area to one of two nested scroll views: the
// vertical one when the first movement is mainly vertical, else the horizontal
// one. The choice holds until the gesture ends.
class MainMenuScroll : public platform::Component,
                       public platform::IBeginDragHandler,
                       public platform::IEndDragHandler,
                       public platform::IDragHandler {
public:
    using Draggable = DraggableObject<std::shared_ptr<GamePreviewModel>>;

    platform::Handle<platform::Transform> _root;
    platform::Handle<platform::ScrollRect> _horizontalScroll;
    platform::Handle<platform::ScrollRect> _verticalScroll;
    std::vector<platform::Handle<PreviewGameItemUI>> _default;

    platform::ScrollRect* Current() const { return _draggable.Get(); }

    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;

    // Drags begun on the items are routed like drags on this area.
    void Listen(const std::vector<Draggable*>& items);
    void Forget(const std::vector<Draggable*>& items);

protected:
    void OnDestroy() override;

private:
    struct Listening {
        platform::Handle<Draggable> item;
        platform::Subscription begin = 0;
        platform::Subscription drag = 0;
        platform::Subscription end = 0;
    };

    void Unsubscribe(const Listening& listening);

    platform::Handle<platform::ScrollRect> _draggable;
    std::map<const Draggable*, Listening> _listening;
};

}  // namespace hub
