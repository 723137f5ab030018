#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

namespace platform {

// Turns pointer input into UI events. A screen point is raycast through the
// active graphics of the active root canvases that catch raycasts and that no
// canvas group lets through; the top-most hit (higher sorting order, then the
// later root canvas, then the later drawn graphic) receives the gesture:
// pointer down goes to the nearest down handler at or above it, click to the
// click handler when released over the same one, drags (once the pointer has
// moved the drag threshold) to the nearest drag handler.
class EventSystem : public Component {
public:
    static constexpr int DefaultPixelDragThreshold = 10;

    // The first enabled event system, if any.
    static EventSystem* Current();

    int PixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

    // Every hit under the point, top-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    bool IsPointerOverObject(Vector2 screenPosition) const;

    void PointerDown(int pointerId, Vector2 position);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);
    // A wheel turned over the point goes to the nearest scroll handler at or above the top-most hit.
    void Scroll(Vector2 position, Vector2 delta);
    // The gesture of a pointer that is down; none otherwise.
    const PointerEventData* PointerData(int pointerId) const;

    // The object that keyboard and pad input goes to; none when nothing is selected.
    SceneObject* CurrentSelectedObject() const { return selected_.Get(); }
    void SetSelectedObject(SceneObject* selected) { selected_ = selected; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RaycastResult TopHit(Vector2 position) const;

    int pixelDragThreshold_ = DefaultPixelDragThreshold;
    std::map<int, std::shared_ptr<PointerEventData>> pointers_;
    Handle<SceneObject> selected_;
};

}  // namespace platform
