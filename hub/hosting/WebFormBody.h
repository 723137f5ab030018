#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hub {

using WebFormFields = std::vector<std::pair<std::string, std::string>>;

// Decodes a form body "name=value&name=value": names and values are
// percent-decoded (a plus sign stays a plus sign), a pair without exactly one
// equals sign is skipped, and a repeated name replaces the earlier value in the
// earlier position. Fields keep the order of their first appearance.
WebFormFields DecodeWebFormBody(std::string_view body);

// Percent-decodes the text. Malformed escapes, and escaped bytes that do not
// form valid UTF-8, stay as they were written.
std::string PercentDecode(std::string_view text);

}  // namespace hub
