#pragma once

#include "platform/scene/Component.h"

namespace framework {

// Editor-only components refuse to exist in a device build: this raises an
// argument error naming the object and the component's class there.
void ThrowIfNotInEditor(const platform::Component& component);

}  // namespace framework
