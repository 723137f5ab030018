#pragma once

#include "platform/scene/Component.h"

namespace platform {

// Where the simulated audio backend hears from: the world position of its object.
class AudioListener : public Component {};

}  // namespace platform
