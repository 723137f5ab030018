#pragma once

#include "platform/core/Math.h"

namespace platform {

// A component that can veto raycasts that reach the graphics at or below it.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace platform
