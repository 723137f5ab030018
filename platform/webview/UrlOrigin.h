#pragma once

#include <string>
#include <string_view>

namespace platform {

// The origin of an address as "scheme://host[:port]": scheme and host in lower
// case, the scheme's default port (http 80, https 443) left out, user
// information dropped. A "blob:" address has the origin of the address inside
// it; every "file:" address has "file://". An address without a host (about:,
// data:, javascript:, text that is no address) has none: the empty text, which
// is the origin of no page.
std::string UrlOrigin(std::string_view url);

}  // namespace platform
