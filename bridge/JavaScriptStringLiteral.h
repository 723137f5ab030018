#pragma once

#include <string>
#include <string_view>

namespace Quorvane {

// The UTF-8 text as a double-quoted JavaScript string literal that evaluates to
// exactly that text. The literal is printable ASCII only: backslash and double
// quote are escaped, \b \t \n \f \r stand for their characters, and every other
// character below 32 or above 126 is \uxxxx (lowercase hex, UTF-16 code units, so
// characters beyond U+FFFF become a surrogate pair). Bytes that are not valid
// UTF-8 become \ufffd, one per maximal invalid subpart.
std::string ToJavaScriptStringLiteral(std::string_view text);

}  // namespace Quorvane
