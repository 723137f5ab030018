#pragma once

#include "platform/core/Exception.h"

namespace platform {

// Serialized data that is not a graph this system reads, or a value of another
// shape than the one asked for.
class NrbfFormatException : public FormatException {
public:
    using FormatException::FormatException;
};

}  // namespace platform
