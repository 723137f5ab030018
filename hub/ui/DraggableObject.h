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
    platform::Event<T>& OnClickToItem() { return onClickToItem_; }
    platform::Event<platform::PointerEventData&>& OnBeginDragItem() { return onBeginDragItem_; }
    platform::Event<platform::PointerEventData&>& OnDragItem() { return onDragItem_; }
    platform::Event<platform::PointerEventData&>& OnEndDragItem() { return onEndDragItem_; }

    const T& Data() const { return data_; }
    void SetData(T data) { data_ = std::move(data); }

    // Every press starts clean: a drag that ended off the item, or without the
    // engine's click, must not swallow the next tap.
    void OnPointerDown(platform::PointerEventData&) override { _isClick = true; }
    void OnBeginDrag(platform::PointerEventData& eventData) override {
        _isClick = false;
        if (onBeginDragItem_.HasHandlers()) onBeginDragItem_.Raise(eventData);
    }
    void OnDrag(platform::PointerEventData& eventData) override {
        if (onDragItem_.HasHandlers()) onDragItem_.Raise(eventData);
    }
    void OnEndDrag(platform::PointerEventData& eventData) override {
        if (onEndDragItem_.HasHandlers()) onEndDragItem_.Raise(eventData);
    }
    void OnPointerClick(platform::PointerEventData&) override {
        if (_isClick && onClickToItem_.HasHandlers()) onClickToItem_.Raise(data_);
        _isClick = true;
    }

private:
    platform::Event<T> onClickToItem_;
    platform::Event<platform::PointerEventData&> onBeginDragItem_;
    platform::Event<platform::PointerEventData&> onDragItem_;
    platform::Event<platform::PointerEventData&> onEndDragItem_;
    T data_{};
    bool _isClick = true;
};

}  // namespace hub
