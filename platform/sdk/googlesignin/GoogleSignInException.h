#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/EnumNames.h"
#include "platform/core/Exception.h"

namespace platform::googlesignin {

// Why a sign-in failed.
enum class GoogleSignInStatusCode : int {
    SignInRequired = 4,
    InvalidAccount = 5,
    NetworkError = 7,
    InternalError = 8,
    DeveloperError = 10,
    Error = 13,
    Interrupted = 14,
    Timeout = 15,
    Canceled = 16,
};

class GoogleSignInException final : public Exception {
public:
    GoogleSignInException(GoogleSignInStatusCode status, std::string message)
        : Exception(std::move(message)), status_(status) {}
    GoogleSignInStatusCode Status() const noexcept { return status_; }

private:
    GoogleSignInStatusCode status_;
};

}  // namespace platform::googlesignin

template <>
struct platform::EnumNames<platform::googlesignin::GoogleSignInStatusCode> {
    using E = platform::googlesignin::GoogleSignInStatusCode;
    static constexpr std::array<std::pair<E, std::string_view>, 9> entries{{
        {E::SignInRequired, "SignInRequired"},
        {E::InvalidAccount, "InvalidAccount"},
        {E::NetworkError, "NetworkError"},
        {E::InternalError, "InternalError"},
        {E::DeveloperError, "DeveloperError"},
        {E::Error, "Error"},
        {E::Interrupted, "Interrupted"},
        {E::Timeout, "Timeout"},
        {E::Canceled, "Canceled"},
    }};
};
