#pragma once

#include <string>
#include <string_view>

#include "bridge/MessageFields.h"

namespace Quorvane {

// Decodes every %XX escape (hex digits of either case). A plus sign stays a plus
// sign. A "%" that does not start two hex digits stays as it is, and so do
// escapes whose bytes would not form valid UTF-8, so valid UTF-8 input always
// gives valid UTF-8 output.
std::string PercentDecode(std::string_view text);

// The fields of a message body: pairs separated by "&", each a name and a value
// separated by one "=", both percent-decoded. A pair without "=" or with more
// than one is skipped; a later pair with the same name replaces an earlier one.
MessageFields DecodeFormBody(std::string_view body);

}  // namespace Quorvane
