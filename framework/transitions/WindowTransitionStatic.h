#pragma once

#include "platform/core/Math.h"

namespace framework {

struct WindowTransitionStatic {
    // The rest position of every window.
    static constexpr platform::Vector3 startPoint = platform::Vector3::Zero();
};

}  // namespace framework
