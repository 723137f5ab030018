#pragma once

#include "platform/scene/Transform.h"

namespace framework {

// Changes one axis of a transform's position or scale; all but SetScaleX return
// the transform so calls chain.
struct TransformExtensions {
    static platform::Transform& SetWorldXY(platform::Transform& transform, float x, float y);
    static platform::Transform& SetWorldX(platform::Transform& transform, float x);
    static platform::Transform& AddWorldX(platform::Transform& transform, float x);
    static platform::Transform& SetWorldY(platform::Transform& transform, float y);
    static platform::Transform& AddWorldY(platform::Transform& transform, float y);
    static platform::Transform& SetLocalX(platform::Transform& transform, float x);
    static platform::Transform& AddLocalX(platform::Transform& transform, float x);
    static platform::Transform& SetLocalY(platform::Transform& transform, float y);
    static platform::Transform& AddLocalY(platform::Transform& transform, float y);
    static platform::Transform& LocalScaleX(platform::Transform& transform, float x);
    static platform::Transform& LocalScaleY(platform::Transform& transform, float y);
    static void SetScaleX(platform::Transform& t, float scale);
};

}  // namespace framework
