#include "platform/scene/Camera.h"

#include <fmt/format.h>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"

namespace platform {

float Camera::Aspect() const {
    if (aspect_) return *aspect_;
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* camera : SceneObject::FindObjectsOfType<Camera>())
        if (camera->IsActiveAndEnabled() && (!best || camera->Depth() < best->Depth()))
            best = camera;
    return best;
}

std::string Camera::Describe() const {
    if (orthographic_)
        return fmt::format("Camera orthographic size={:g} aspect={:g}", orthographicSize_,
                           Aspect());
    return fmt::format("Camera perspective fov={:g} aspect={:g}", fieldOfView_, Aspect());
}

}  // namespace platform
