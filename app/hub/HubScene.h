#pragma once

#include <memory>

#include "app/hub/HubOptions.h"

namespace hub {

// The scene the program shows: the event system that pointer input goes to and
// the hub's composition, full or reduced (--lite). Releasing what it returns
// disposes the composition, then removes the event system.
std::shared_ptr<void> BuildHubScene(const HubOptions& options);

}  // namespace hub
