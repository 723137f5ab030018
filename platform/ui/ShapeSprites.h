#pragma once

#include <memory>

#include "platform/ui/Sprite.h"

namespace platform {

// A white rounded rectangle with smooth edges for sliced images: the corners
// of `radius` pixels are its border, so it stretches to any size and takes the
// image's colour.
std::shared_ptr<Sprite> MakeRoundedRectSprite(int radius);

}  // namespace platform
