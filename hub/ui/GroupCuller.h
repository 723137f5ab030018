#pragma once

#include "platform/scene/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/CanvasGroup.h"

namespace hub {

// Makes its element transparent while it is off screen, checking a few times a
// second; layout and input blocking stay as they are.
class GroupCuller : public platform::Component {
public:
    platform::Handle<platform::CanvasGroup> opacityGroup;
    platform::Handle<platform::RectTransform> elementRect;
    platform::Handle<platform::Camera> cachedCamera;
    float checksPerSecond = 15;
    // Scaled game time of the next check.
    float nextTimeCheck = 0;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace hub
