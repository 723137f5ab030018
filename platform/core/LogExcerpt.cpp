#include "platform/core/LogExcerpt.h"

#include <fmt/format.h>

namespace platform {

std::string LogExcerpt(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    std::size_t end = maxBytes;
    // Back off continuation bytes so the cut falls before a sequence's first byte.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return fmt::format("{}... ({} bytes)", text.substr(0, end), text.size());
}

}  // namespace platform
