#pragma once

#include <string>
#include <utility>

#include "platform/core/Exception.h"

namespace platform::firebase {

// A failure of the library, with its numeric error code (AuthError for sign-ins).
class FirebaseException : public Exception {
public:
    FirebaseException(int errorCode, std::string message) : Exception(std::move(message)), errorCode_(errorCode) {}
    int ErrorCode() const noexcept { return errorCode_; }

private:
    int errorCode_;
};

// A failure to link an account with a credential.
class FirebaseAccountLinkException final : public FirebaseException {
public:
    using FirebaseException::FirebaseException;
};

}  // namespace platform::firebase
