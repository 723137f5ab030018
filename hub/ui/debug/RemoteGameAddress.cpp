#include "hub/ui/debug/RemoteGameAddress.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace hub {

bool RemoteGameAddress::IsValidUrl(std::string_view text) {
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; })) return false;
    const bool ownScheme = text.find("://") != std::string_view::npos;
    const std::string address = ownScheme ? std::string(text) : "http://" + std::string(text);
    const auto uri = platform::Uri::TryCreate(address);
    return uri && uri->IsHttp();
}

std::optional<platform::Uri> RemoteGameAddress::Accept(std::string_view text) {
    if (!IsValidUrl(text)) return std::nullopt;
    auto uri = platform::Uri::TryCreate(text);
    if (!uri || !uri->IsHttp()) return std::nullopt;
    return uri;
}

}  // namespace hub
