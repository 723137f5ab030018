#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/LayoutInterfaces.h"

namespace platform {

class RectTransform;

// Reads the layout sizes of a rectangle from its active layout elements: for
// each property the highest-priority element with a non-negative value wins,
// the largest value among equals.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect);
    static float GetPreferredWidth(const RectTransform& rect);
    static float GetFlexibleWidth(const RectTransform& rect);
    static float GetMinHeight(const RectTransform& rect);
    static float GetPreferredHeight(const RectTransform& rect);
    static float GetFlexibleHeight(const RectTransform& rect);
    static float GetLayoutProperty(const RectTransform& rect,
                                   const std::function<float(const ILayoutElement&)>& property,
                                   float defaultValue);

    // The components of `object` implementing I that are active and enabled.
    template <typename I>
    static std::vector<I*> ActiveComponents(const SceneObject& object) {
        std::vector<I*> result;
        for (I* candidate : object.GetComponents<I>())
            if (const auto* c = dynamic_cast<const Component*>(candidate);
                c && c->IsActiveAndEnabled())
                result.push_back(candidate);
        return result;
    }
};

}  // namespace platform
