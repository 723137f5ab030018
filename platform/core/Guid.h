#pragma once

#include <string>

namespace platform {

// A random (version 4) GUID: 32 lowercase hexadecimal digits grouped 8-4-4-4-12.
std::string NewGuid();

}  // namespace platform
