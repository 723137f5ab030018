#pragma once

#include <memory>

#include "framework/windows/WindowSettings.h"

namespace framework {

// The settings an animated transition runs with; one built without settings
// fails with NullReferenceException when it runs.
const WindowSettings& RequireSettings(const std::shared_ptr<WindowSettings>& settings);

// The synchronicity that divides an opening wait. A value that is not above 0
// would divide by zero (or wait a negative time): the smallest positive value
// stands in for it, with a warning.
float PositiveSynchronicity(const WindowSettings& settings);

}  // namespace framework
