#include "framework/components/CameraOrthographicScale.h"

#include "framework/log/Log.h"
#include "platform/core/Exception.h"
#include "platform/scene/SceneObject.h"

namespace framework {

void CameraOrthographicScale::Update() {
    if (autoUpdate) UpdateScale();
}

void CameraOrthographicScale::SetSize(float value) {
    size = value;
    UpdateScale();
}

void CameraOrthographicScale::SetWidthOrHeight(float value) {
    widthOrHeight = platform::Mathf::Clamp01(value);
    UpdateScale();
}

void CameraOrthographicScale::UpdateScale() {
    // Left empty, the camera is this object's, as the editor sets it when the
    // component is added.
    if (!cameraComponent) cameraComponent = GetComponent<platform::Camera>();
    platform::Camera* camera = cameraComponent.Get();
    if (!camera) throw platform::NullReferenceException();
    if (!camera->Orthographic()) {
        Log::Warning("Can't update scale in non orthographic camera");
        return;
    }
    const float referenceAspect = defaultResolution.x / defaultResolution.y;
    const float widthKept = size * (referenceAspect / camera->Aspect());
    const float t = platform::Mathf::Clamp01(widthOrHeight);
    camera->SetOrthographicSize(widthKept + (size - widthKept) * t);
}

}  // namespace framework
