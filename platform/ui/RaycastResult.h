#pragma once

#include "platform/core/Math.h"

namespace platform {

class SceneObject;
class Graphic;
class Canvas;

// One graphic under a screen point. The pointers are plain: read them while the
// objects live (the frame of the event).
struct RaycastResult {
    SceneObject* sceneObject = nullptr;
    Graphic* graphic = nullptr;
    // The canvas whose sorting the hit takes (the root, or a nested one overriding it).
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    // Position of the root canvas among the active root canvases; later is on top.
    int renderOrder = 0;
    // Draw order inside the root canvas; later is on top.
    int depth = 0;
    Vector2 screenPosition;

    bool IsValid() const { return sceneObject != nullptr; }
};

}  // namespace platform
