#include "platform/webview/UrlOrigin.h"

#include <cctype>

#include "platform/core/DotNetText.h"

namespace platform {

namespace {

bool IsSchemeText(std::string_view scheme) {
    if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme[0]))) return false;
    for (const char c : scheme)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    return true;
}

bool IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

std::string UrlOrigin(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || !IsSchemeText(url.substr(0, colon))) return {};
    const auto scheme = ToLowerAscii(url.substr(0, colon));
    auto rest = url.substr(colon + 1);
    if (scheme == "blob") return UrlOrigin(rest);
    if (scheme == "file") return "file://";
    if (!rest.starts_with("//")) return {};
    rest.remove_prefix(2);
    auto authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);

    std::string_view host = authority;
    std::string_view port;
    const auto bracket = authority.rfind(']');
    const auto portColon = authority.rfind(':');
    if (portColon != std::string_view::npos && (bracket == std::string_view::npos || portColon > bracket)) {
        host = authority.substr(0, portColon);
        port = authority.substr(portColon + 1);
        if (!port.empty() && !IsDigits(port)) return {};
    }
    if (host.empty()) return {};
    while (port.size() > 1 && port.front() == '0') port.remove_prefix(1);
    if ((scheme == "http" && port == "80") || (scheme == "https" && port == "443")) port = {};

    auto origin = scheme + "://" + ToLowerAscii(host);
    if (!port.empty()) origin += ":" + std::string(port);
    return origin;
}

}  // namespace platform
