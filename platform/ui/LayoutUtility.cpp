#include "platform/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "platform/scene/RectTransform.h"

namespace platform {

float LayoutUtility::GetLayoutProperty(const RectTransform& rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
    float result = defaultValue;
    int maxPriority = std::numeric_limits<int>::min();
    for (const ILayoutElement* element : ActiveComponents<ILayoutElement>(rect.Object())) {
        const int priority = element->LayoutPriority();
        if (priority < maxPriority) continue;
        const float value = property(*element);
        if (value < 0) continue;
        if (priority > maxPriority) {
            result = value;
            maxPriority = priority;
        } else if (value > result) {
            result = value;
        }
    }
    return result;
}

float LayoutUtility::GetMinWidth(const RectTransform& rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0);
}

float LayoutUtility::GetPreferredWidth(const RectTransform& rect) {
    return std::max(GetMinWidth(rect),
                    GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0));
}

float LayoutUtility::GetFlexibleWidth(const RectTransform& rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0);
}

float LayoutUtility::GetMinHeight(const RectTransform& rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredHeight(const RectTransform& rect) {
    return std::max(GetMinHeight(rect),
                    GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0));
}

float LayoutUtility::GetFlexibleHeight(const RectTransform& rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

}  // namespace platform
