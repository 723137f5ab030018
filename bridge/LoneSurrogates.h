#pragma once

#include <string>
#include <string_view>

namespace Quorvane {

// JSON text with each "\u" escape of a lone UTF-16 surrogate (one that is not
// half of a pair) written as "\ufffd". JavaScript's JSON.stringify writes such
// escapes for a string cut in the middle of a character, and JSON readers
// refuse them; the value keeps everything else. Other text stays as it is.
std::string ReplaceLoneSurrogateEscapes(std::string_view json);

}  // namespace Quorvane
