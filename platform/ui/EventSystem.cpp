#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {

std::vector<Handle<EventSystem>>& Systems() {
    static std::vector<Handle<EventSystem>> systems;
    return systems;
}

Canvas* SortingCanvas(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->Enabled())
            if (canvas->OverrideSorting() || canvas->IsRootCanvas()) return canvas;
    return nullptr;
}

void CollectHits(SceneObject& object, Vector2 point, int renderOrder, int& depth,
                 std::vector<RaycastResult>& hits) {
    if (!object.ActiveInHierarchy()) return;
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->IsActiveAndEnabled()) continue;
        ++depth;
        if (!graphic->RaycastTarget() || !graphic->ContainsScreenPoint(point) ||
            !graphic->Raycast(point))
            continue;
        RaycastResult hit;
        hit.sceneObject = &object;
        hit.graphic = graphic;
        hit.canvas = SortingCanvas(object);
        hit.sortingOrder = hit.canvas ? hit.canvas->SortingOrder() : 0;
        hit.renderOrder = renderOrder;
        hit.depth = depth;
        hit.screenPosition = point;
        hits.push_back(hit);
    }
    for (SceneObject* child : object.Children())
        CollectHits(*child, point, renderOrder, depth, hits);
}

}  // namespace

EventSystem* EventSystem::Current() {
    for (const auto& handle : Systems())
        if (EventSystem* system = handle.Get()) return system;
    return nullptr;
}

void EventSystem::OnEnable() { Systems().emplace_back(*this); }

void EventSystem::OnDisable() {
    auto& systems = Systems();
    systems.erase(
        std::remove_if(systems.begin(), systems.end(),
                       [this](const Handle<EventSystem>& h) { return !h || h.Get() == this; }),
        systems.end());
    pointers_.clear();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    std::vector<RaycastResult> hits;
    int renderOrder = 0;
    for (Canvas* canvas : Canvas::ActiveRootCanvases()) {
        int depth = 0;
        CollectHits(canvas->Object(), screenPosition, renderOrder++, depth, hits);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.renderOrder != b.renderOrder) return a.renderOrder > b.renderOrder;
        return a.depth > b.depth;
    });
    return hits;
}

bool EventSystem::IsPointerOverObject(Vector2 screenPosition) const {
    return !RaycastAll(screenPosition).empty();
}

RaycastResult EventSystem::TopHit(Vector2 position) const {
    const auto hits = RaycastAll(position);
    return hits.empty() ? RaycastResult{} : hits.front();
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
    if (pointers_.count(pointerId)) PointerUp(pointerId, position);
    auto& held = pointers_[pointerId];
    held = std::make_shared<PointerEventData>();
    // Handlers may end the gesture from inside; the data lives until this event is done.
    const auto keep = held;
    PointerEventData& data = *keep;
    data.SetPointerId(pointerId);
    data.SetPosition(position);
    data.SetPressPosition(position);
    data.SetEligibleForClick(true);
    const RaycastResult hit = TopHit(position);
    data.SetPointerCurrentRaycast(hit);
    data.SetPointerPressRaycast(hit);
    SceneObject* over = hit.sceneObject;

    SceneObject* pressed =
        ExecuteEvents::ExecuteHierarchy(over, data, &IPointerDownHandler::OnPointerDown);
    SceneObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (!pressed) pressed = click;
    data.SetPointerPress(pressed);
    data.SetRawPointerPress(over);
    data.SetPointerClick(click);
    data.SetClickTime(Time::UnscaledSeconds());
    data.SetClickCount(1);
    data.SetPointerDrag(ExecuteEvents::GetEventHandler<IDragHandler>(over));
    ExecuteEvents::Execute(data.PointerDrag(), data,
                           &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
    const auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    const auto keep = it->second;
    PointerEventData& data = *keep;
    data.SetDelta(position - data.Position());
    data.SetPosition(position);
    data.SetPointerCurrentRaycast(TopHit(position));
    SceneObject* drag = data.PointerDrag();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.Dragging()) {
        const float threshold = static_cast<float>(pixelDragThreshold_);
        const bool far = (data.PressPosition() - position).SqrMagnitude() >= threshold * threshold;
        if (data.UseDragThreshold() && !far) return;
        ExecuteEvents::Execute(drag, data, &IBeginDragHandler::OnBeginDrag);
        data.SetDragging(true);
    }
    if (SceneObject* press = data.PointerPress(); press != data.PointerDrag()) {
        // The drag takes the gesture: the pressed object is released without a click.
        ExecuteEvents::Execute(press, data, &IPointerUpHandler::OnPointerUp);
        data.SetEligibleForClick(false);
        data.SetPointerPress(nullptr);
        data.SetRawPointerPress(nullptr);
    }
    ExecuteEvents::Execute(data.PointerDrag(), data, &IDragHandler::OnDrag);
}

void EventSystem::Scroll(Vector2 position, Vector2 delta) {
    const auto data = std::make_shared<PointerEventData>();
    const RaycastResult hit = TopHit(position);
    data->SetPosition(position);
    data->SetScrollDelta(delta);
    data->SetPointerCurrentRaycast(hit);
    ExecuteEvents::ExecuteHierarchy(hit.sceneObject, *data, &IScrollHandler::OnScroll);
}

void EventSystem::PointerUp(int pointerId, Vector2 position) {
    const auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    const auto keep = std::move(it->second);
    pointers_.erase(it);
    PointerEventData& data = *keep;
    data.SetDelta(position - data.Position());
    data.SetPosition(position);
    const RaycastResult hit = TopHit(position);
    data.SetPointerCurrentRaycast(hit);

    ExecuteEvents::Execute(data.PointerPress(), data, &IPointerUpHandler::OnPointerUp);
    SceneObject* clickHandler =
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.sceneObject);
    SceneObject* click = data.PointerClick();
    if (click && click == clickHandler && data.EligibleForClick())
        ExecuteEvents::Execute(click, data, &IPointerClickHandler::OnPointerClick);
    data.SetEligibleForClick(false);
    data.SetPointerPress(nullptr);
    data.SetRawPointerPress(nullptr);
    data.SetPointerClick(nullptr);
    if (data.PointerDrag() && data.Dragging())
        ExecuteEvents::Execute(data.PointerDrag(), data, &IEndDragHandler::OnEndDrag);
    data.SetDragging(false);
    data.SetPointerDrag(nullptr);
}

}  // namespace platform
