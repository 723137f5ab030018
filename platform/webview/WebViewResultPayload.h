#pragma once

#include <string>
#include <string_view>

namespace platform {

// The outcome of a script evaluated in a page: the result code ("0" on success,
// else an error code) and the value as text (the error message on failure;
// empty for undefined and null).
struct WebViewResultPayload {
    static constexpr std::string_view SuccessCode = "0";

    std::string resultCode;
    std::string data;

    bool Succeeded() const { return resultCode == SuccessCode; }
    bool operator==(const WebViewResultPayload&) const = default;
};

}  // namespace platform
