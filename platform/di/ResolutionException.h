#pragma once

#include <string>
#include <utility>

#include "platform/core/Exception.h"

namespace platform {

// The container could not hand out an instance: a missing or ambiguous binding,
// a binding without a source, or a circular dependency.
class ResolutionException : public Exception {
public:
    explicit ResolutionException(std::string message) : Exception(std::move(message)) {}
};

}  // namespace platform
