#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks), as the
// runtime's Convert.ToBase64String / FromBase64String do it.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // White space (space, tab, CR, LF) is skipped as the runtime skips it; anything
    // else that is not Base64 raises FormatException.
    static std::vector<std::uint8_t> Decode(std::string_view text);

    static constexpr std::string_view InvalidInputMessage =
        "The input is not a valid Base-64 string as it contains a non-base 64 character, more "
        "than two padding characters, or an illegal character among the padding characters.";
};

}  // namespace platform
