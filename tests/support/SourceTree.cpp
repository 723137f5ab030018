#include "tests/support/SourceTree.h"

#include <cstdlib>

namespace testsupport {

std::filesystem::path SourceDir() {
    if (const char* dir = std::getenv("HUB_SOURCE_DIR"); dir != nullptr && *dir != '\0') return dir;
    return std::filesystem::current_path();
}

}  // namespace testsupport
