#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hub {

// The account server's token pair. Both are secrets: the text form never shows them.
struct TokenContainer {
    std::optional<std::string> accessToken;
    std::optional<std::string> refreshToken;

    // Whether both tokens are there and not empty.
    bool IsComplete() const;
    // "accessToken=[redacted]; refreshToken=[redacted]" (empty for a missing token).
    std::string ToString() const;
    // Members "accessToken" and "refreshToken"; others are ignored, a member that is
    // no text counts as missing. Absent for text that is valid JSON but no object;
    // FormatException for text that is no JSON (its content is never repeated).
    static std::optional<TokenContainer> FromJson(std::string_view json);
};

}  // namespace hub
