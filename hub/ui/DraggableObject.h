#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/PointerEventData.h"

namespace hub {

// An item that reports its drags, so that a scroll router can take them, and
// raises a tap only for a press that did not drag.
template <typename T>
class DraggableObject : public platform::Component,
                        public platform::IPointerDownHandler,
                        public platform::IBeginDragHandler,
                        public platform::IDragHandler,
                        public platform::IEndDragHandler,
                        public platform::IPointerClickHandler {
public:
    platform::Event<T>& OnClickToItem() { return _onClickToItem; }
    platform::Event<platform::PointerEventData&>& OnBeginDragItem() { return _onBeginDragItem; }
    platform::Event<platform::PointerEventData&>& OnDragItem() { return _onDragItem; }
    platform::Event<platform::PointerEventData&>& OnEndDragItem() { return _onEndDragItem; }

    const T& Data() const { return _data; }
    void SetData(T data) { _data = std::move(data); }

    // Every press starts clean: a drag that ended off the item, or without the
    // engine's click, must not swallow the next tap.
    void OnPointerDown(platform::PointerEventData&) override { _isClick = true; }
    void OnBeginDrag(platform::PointerEventData& eventData) override {
        _isClick = false;
        if (_onBeginDragItem.HasHandlers()) _onBeginDragItem.Raise(eventData);
    }
    void OnDrag(platform::PointerEventData& eventData) override {
        if (_onDragItem.HasHandlers()) _onDragItem.Raise(eventData);
    }
    void OnEndDrag(platform::PointerEventData& eventData) override {
        if (_onEndDragItem.HasHandlers()) _onEndDragItem.Raise(eventData);
    }
    void OnPointerClick(platform::PointerEventData&) override {
        if (_isClick && _onClickToItem.HasHandlers()) _onClickToItem.Raise(_data);
        _isClick = true;
    }

private:
    platform::Event<T> _onClickToItem;
    platform::Event<platform::PointerEventData&> _onBeginDragItem;
    platform::Event<platform::PointerEventData&> _onDragItem;
    platform::Event<platform::PointerEventData&> _onEndDragItem;
    T _data{};
    bool _isClick = true;
};

}  // namespace hub
