#include "hub/ui/MainMenuScroll.h"

#include <cmath>

namespace hub {

void MainMenuScroll::OnBeginDrag(platform::PointerEventData& eventData) {
    const auto delta = eventData.Delta();
    _draggable = std::abs(delta.y) > std::abs(delta.x) ? _verticalScroll : _horizontalScroll;
    if (auto* scroll = _draggable.Get()) scroll->OnBeginDrag(eventData);
}

void MainMenuScroll::OnDrag(platform::PointerEventData& eventData) {
    if (auto* scroll = _draggable.Get()) scroll->OnDrag(eventData);
}

void MainMenuScroll::OnEndDrag(platform::PointerEventData& eventData) {
    if (auto* scroll = _draggable.Get()) scroll->OnEndDrag(eventData);
}

void MainMenuScroll::Listen(const std::vector<Draggable*>& items) {
    for (auto* item : items) {
        if (!item || _listening.count(item)) continue;
        Listening listening{platform::Handle<Draggable>(item)};
        listening.begin = item->OnBeginDragItem().Add([this](platform::PointerEventData& e) { OnBeginDrag(e); });
        listening.drag = item->OnDragItem().Add([this](platform::PointerEventData& e) { OnDrag(e); });
        listening.end = item->OnEndDragItem().Add([this](platform::PointerEventData& e) { OnEndDrag(e); });
        _listening.emplace(item, listening);
    }
}

void MainMenuScroll::Forget(const std::vector<Draggable*>& items) {
    for (auto* item : items) {
        const auto it = _listening.find(item);
        if (it == _listening.end()) continue;
        Unsubscribe(it->second);
        _listening.erase(it);
    }
}

void MainMenuScroll::Unsubscribe(const Listening& listening) {
    auto* item = listening.item.Get();
    if (!item) return;
    item->OnBeginDragItem().Remove(listening.begin);
    item->OnDragItem().Remove(listening.drag);
    item->OnEndDragItem().Remove(listening.end);
}

void MainMenuScroll::OnDestroy() {
    for (const auto& [item, listening] : _listening) Unsubscribe(listening);
    _listening.clear();
}

}  // namespace hub
