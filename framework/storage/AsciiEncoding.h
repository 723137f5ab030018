#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

// The runtime's ASCII encoding over this system's UTF-8 texts: one byte per
// character, a question mark (0x3F) for every character outside 0 to 127.
class AsciiEncoding {
public:
    // A character outside the basic plane counts as the two characters the
    // runtime's texts hold for it; a byte that is not UTF-8 as one character.
    static std::vector<std::uint8_t> GetBytes(std::string_view text);
    // Bytes 0x80 to 0xFF become question marks.
    static std::string GetString(std::span<const std::uint8_t> bytes);
};

}  // namespace framework
