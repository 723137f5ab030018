#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.h"

namespace platform {

// A camera of the scene. Its aspect follows the screen unless set explicitly.
class Camera : public Component {
public:
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    // Half the visible height in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    // Width over height: the screen's unless SetAspect was called.
    float Aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }

    // The enabled camera with the lowest depth in the loaded scenes, if any.
    static Camera* Main();

    std::string Describe() const override;

private:
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float depth_ = 0.0f;
    std::optional<float> aspect_;
};

}  // namespace platform
