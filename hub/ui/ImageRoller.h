#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/RawImage.h"

namespace hub {

// Scrolls the texture of an image element steadily, after every other
// per-frame update, on scaled game time.
class ImageRoller : public platform::Component {
public:
    platform::Handle<platform::RawImage> _image;
    platform::Vector2 _direction;
    float _speed = 0;

    // The editor's reset and validation: an empty image reference takes the
    // texture image element of this object.
    void Reset();
    void OnValidate() { Reset(); }

protected:
    void LateUpdate() override;
};

}  // namespace hub
