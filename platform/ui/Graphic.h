#pragma once

#include "platform/scene/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Canvas;

// Something a canvas would draw: a colour, and whether it catches raycasts.
class Graphic : public Component {
public:
    static constexpr bool RequiresRectTransform = true;

    const platform::Color& Color() const { return color_; }
    void SetColor(const platform::Color& color) { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // The alpha a fade of the renderer has reached (fades complete at once here).
    float RendererAlpha() const { return rendererAlpha_; }
    void CrossFadeAlpha(float alpha) { rendererAlpha_ = alpha; }

    // The nearest canvas at or above this object.
    Canvas* GetCanvas() const;

    // Whether a screen point inside this graphic's rectangle hits it: no enabled
    // raycast filter on the way up (canvas groups that do not block raycasts)
    // vetoes it. The walk stops at a canvas that overrides sorting.
    virtual bool Raycast(Vector2 screenPoint) const;
    // Whether the point lies inside the rectangle, in screen pixels.
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // Sizes the rectangle to the content's own size, where there is one.
    virtual void SetNativeSize() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    // Asks for a layout pass of the layout that holds this graphic.
    void SetLayoutDirty();

private:
    platform::Color color_ = platform::Color::White();
    bool raycastTarget_ = true;
    float rendererAlpha_ = 1.0f;
};

}  // namespace platform
