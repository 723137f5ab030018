#include "hub/catalog/Pagination.h"

namespace hub {

std::string FormatPageUrl(std::string_view urlFormat, int page) {
    constexpr std::string_view placeholder = "{0}";
    const std::string number = std::to_string(page);
    std::string address;
    address.reserve(urlFormat.size() + number.size());
    for (std::size_t at = 0;;) {
        const std::size_t found = urlFormat.find(placeholder, at);
        address += urlFormat.substr(at, found - at);
        if (found == std::string_view::npos) return address;
        address += number;
        at = found + placeholder.size();
    }
}

}  // namespace hub
