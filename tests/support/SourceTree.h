#pragma once

#include <filesystem>

namespace testsupport {

// The project's source folder: $HUB_SOURCE_DIR (set by ctest), else the working
// directory (ctest runs the tests there too).
std::filesystem::path SourceDir();

}  // namespace testsupport
