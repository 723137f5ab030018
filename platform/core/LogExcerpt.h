#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// A text as a log line may hold it: whole when it has at most `maxBytes` bytes,
// otherwise its first bytes up to there (never cutting a UTF-8 sequence) and
// "... (N bytes)" with the full length.
std::string LogExcerpt(std::string_view text, std::size_t maxBytes);

}  // namespace platform
