#pragma once

#include <functional>
#include <typeinfo>
#include <unordered_map>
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
    // Showing or hiding a window asks this of thousands of components, and a
    // failing cross cast compares type names: activity is asked first, and
    // whether a class implements I is remembered per class. Main thread only.
    template <typename I>
    static std::vector<I*> ActiveComponents(const SceneObject& object) {
        std::vector<I*> result;
        for (Component* c : object.Components())
            if (c->IsActiveAndEnabled() && Implements<I>(*c)) result.push_back(dynamic_cast<I*>(c));
        return result;
    }

private:
    template <typename I>
    static bool Implements(const Component& component) {
        static std::unordered_map<const std::type_info*, bool> known;
        const std::type_info* type = &typeid(component);
        auto found = known.find(type);
        if (found == known.end())
            found = known.emplace(type, dynamic_cast<const I*>(&component) != nullptr).first;
        return found->second;
    }
};

}  // namespace platform
