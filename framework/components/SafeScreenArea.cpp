#include "framework/components/SafeScreenArea.h"

#include "platform/scene/Screen.h"

namespace framework {

// Left empty, the rectangle is the object's own, as the editor sets it when
// the component is added.
platform::RectTransform& SafeScreenArea::Target() {
    if (!rectComponent) rectComponent = GetRectTransform();
    return *rectComponent.Get();
}

void SafeScreenArea::Awake() {
    Target();
    if (initialEnable) RecalculateRect(initialEdge);
}

void SafeScreenArea::RecalculateRect(SafeAreaEdge edges) {
    platform::RectTransform& rect = Target();
    const platform::Rect safe = platform::Screen::SafeArea();
    const auto width = static_cast<float>(platform::Screen::Width());
    const auto height = static_cast<float>(platform::Screen::Height());
    platform::Vector2 anchorMin = rect.AnchorMin();
    platform::Vector2 anchorMax = rect.AnchorMax();
    if (HasFlag(edges, SafeAreaEdge::Left)) anchorMin.x = safe.x / width;
    if (HasFlag(edges, SafeAreaEdge::Bottom)) anchorMin.y = safe.y / height;
    if (HasFlag(edges, SafeAreaEdge::Right)) anchorMax.x = (safe.x + safe.width) / width;
    if (HasFlag(edges, SafeAreaEdge::Top)) anchorMax.y = (safe.y + safe.height) / height;
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
}

}  // namespace framework
