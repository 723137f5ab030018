#include "tests/support/CiSkip.h"

#include <cstdlib>
#include <string_view>

namespace testsupport {

bool OnCi() {
    const char* value = std::getenv("CI");
    return value && std::string_view(value) == "true";
}

}  // namespace testsupport
