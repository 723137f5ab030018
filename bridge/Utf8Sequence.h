#pragma once

#include <cstddef>
#include <string_view>

namespace Quorvane {

// One step of lossy UTF-8 decoding.
struct Utf8Sequence {
    char32_t codePoint;  // U+FFFD when the bytes are not valid UTF-8
    std::size_t length;  // bytes taken, at least 1
    bool valid;
};

// Reads the sequence that starts at `position` (< text.size()). Invalid input is
// taken one maximal subpart at a time, each standing for one U+FFFD: the
// substitution that browsers' UTF-8 decoders use, so a page reads the same text.
Utf8Sequence ReadUtf8Sequence(std::string_view text, std::size_t position);

}  // namespace Quorvane
