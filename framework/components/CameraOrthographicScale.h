#pragma once

#include "platform/scene/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/core/Math.h"

namespace framework {

// Adapts an orthographic camera's size to the screen's aspect: a blend between
// keeping the reference resolution's width visible (widthOrHeight 0) and
// keeping `size` as the vertical size (widthOrHeight 1).
class CameraOrthographicScale : public platform::Component {
public:
    // The camera to scale; left empty, the one on this object.
    platform::Handle<platform::Camera> cameraComponent;
    // The resolution whose aspect the design was made for.
    platform::Vector2 defaultResolution{720, 1280};
    // Recompute every frame.
    bool autoUpdate = false;

    float Size() const { return size; }
    // Stores and recomputes at once.
    void SetSize(float value);
    float WidthOrHeight() const { return widthOrHeight; }
    // Clamped to [0, 1], stored, and recomputed at once.
    void SetWidthOrHeight(float value);

    void UpdateScale();

protected:
    void Update() override;

private:
    float widthOrHeight = 0;
    float size = 4;
};

}  // namespace framework
