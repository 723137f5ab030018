#pragma once

#include "hub/ui/InformedText.h"
#include "platform/scene/Transform.h"

namespace hub {

// The toast a window template carries: a centred line of text, hidden until shown.
struct InformerTemplate {
    static InformedText& Build(platform::Transform* parent);
};

}  // namespace hub
