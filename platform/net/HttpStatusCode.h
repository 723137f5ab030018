#pragma once

#include <string>

namespace platform {

// A status code as the runtime's status enumeration prints it: the member name
// ("InternalServerError" for 500), or the number when no member has it ("0").
std::string HttpStatusCodeText(int code);

}  // namespace platform
