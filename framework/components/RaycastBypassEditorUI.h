#pragma once

#include "framework/components/EditorOnly.h"
#include "platform/scene/Component.h"

namespace framework {

// An editor-time helper for UI raycasts; it has no place in a device build.
class RaycastBypassEditorUI : public platform::Component {
protected:
    void Awake() override { ThrowIfNotInEditor(*this); }
};

}  // namespace framework
