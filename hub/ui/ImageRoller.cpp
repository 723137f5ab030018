/*
 * Moves an image's texture rectangle a little each frame, by direction times speed times the
 * frame's time.
 */
#include "hub/ui/ImageRoller.h"

#include "platform/engine/Time.h"
#include "platform/scene/SceneObject.h"

namespace hub {

void ImageRoller::Reset() {
    if (!_image) _image = Object().GetComponent<platform::RawImage>();
}

void ImageRoller::LateUpdate() {
    auto* image = _image.Get();
    if (!image) return;
    auto uv = image->UvRect();
    // At speed 0.5 a frame of 0.02 seconds gives a step of 0.01.
    const float step = _speed * platform::Time::DeltaTime();
    uv.x += _direction.x * step;
    uv.y += _direction.y * step;
    image->SetUvRect(uv);
}

}  // namespace hub
