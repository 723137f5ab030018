#pragma once

#include <filesystem>
#include <string_view>

#include "platform/render/Screenshot.h"

namespace testsupport {

// Where tests leave the pictures they draw for people to look at: the build
// folder's "screenshots" (created on first use).
std::filesystem::path ScreenshotFolder();

// Writes the picture as <ScreenshotFolder>/<name>.png; false when it cannot be written.
bool SaveScreenshot(const platform::Screenshot& shot, std::string_view name);

}  // namespace testsupport
