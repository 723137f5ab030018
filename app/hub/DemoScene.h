#pragma once

#include <memory>

#include "app/hub/HubOptions.h"

namespace hub {

// The scene the hub shows until its own composition is plugged in: an event
// system and the windows' canvas holding one boot-style window in the theme's
// look. Releasing what it returns destroys the scene.
std::shared_ptr<void> BuildDemoScene(const HubOptions& options);

}  // namespace hub
