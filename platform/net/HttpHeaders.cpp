#include "platform/net/HttpHeaders.h"

#include "platform/core/DotNetText.h"
#include "platform/core/Exception.h"

namespace platform {

bool HttpHeaders::IsValidName(std::string_view name) {
    if (name.empty()) return false;
    for (const char c : name) {
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum && std::string_view("!#$%&'*+-.^_`|~").find(c) == std::string_view::npos) return false;
    }
    return true;
}

bool HttpHeaders::IsValidValue(std::string_view value) {
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

void HttpHeaders::Add(std::string name, std::string value) {
    if (!IsValidName(name)) throw ArgumentException("The header name format is invalid.", "name");
    if (!IsValidValue(value))
        throw ArgumentException("New-line or NUL characters are not allowed in header values.", "value");
    fields_.emplace_back(std::move(name), std::move(value));
}

bool HttpHeaders::TryAdd(std::string name, std::string value) {
    if (!IsValidName(name) || !IsValidValue(value)) return false;
    fields_.emplace_back(std::move(name), std::move(value));
    return true;
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
    for (const auto& [fieldName, value] : fields_)
        if (EqualsIgnoreCase(fieldName, name)) return value;
    return std::nullopt;
}

}  // namespace platform
