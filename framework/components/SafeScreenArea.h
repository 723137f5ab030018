#pragma once

#include "framework/components/SafeAreaEdge.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"

namespace framework {

// Keeps a UI rectangle inside the part of the screen that no notch or rounded
// corner covers, by moving the anchors of the chosen edges onto the screen's
// safe area. Offsets, pivot and position stay, so a rectangle with zero
// offsets covers exactly the safe area on those edges.
class SafeScreenArea : public platform::Component {
public:
    static constexpr bool RequiresRectTransform = true;

    // The rectangle whose anchors are set; left empty, the object's own.
    platform::Handle<platform::RectTransform> rectComponent;
    // Fitted once when the component wakes, if initialEnable.
    SafeAreaEdge initialEdge = SafeAreaEdge::All;
    bool initialEnable = true;

    platform::RectTransform* Rectangle() const { return rectComponent.Get(); }

    void RecalculateRect(SafeAreaEdge edges);
    // The name the hub's windows use.
    void RecalculateRectTransform(SafeAreaEdge edges) { RecalculateRect(edges); }

protected:
    void Awake() override;

private:
    platform::RectTransform& Target();
};

}  // namespace framework
