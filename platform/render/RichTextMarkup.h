#pragma once

#include <string>
#include <string_view>

namespace platform {

// A label's rich text as Pango markup: bold, italic, underline, strike-through,
// colour and size tags become their Pango forms, other known tags are dropped,
// everything else is escaped text. Closing tags that close nothing open are
// dropped and open ones are closed at the end, so the result always parses.
std::string RichTextToMarkup(std::string_view text);

}  // namespace platform
