#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Request or response header fields in the order they were added. Names are
// HTTP tokens; values must not hold CR, LF or NUL, which would let a value end
// the header and start another (header injection).
class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    // Throws ArgumentException for a name that is not a token or a value with CR, LF or NUL.
    void Add(std::string name, std::string value);
    // As Add; false, and nothing added, where Add would throw.
    bool TryAdd(std::string name, std::string value);

    // The first value of the field, names compared without letter case.
    std::optional<std::string> Get(std::string_view name) const;
    bool Contains(std::string_view name) const { return Get(name).has_value(); }
    const std::vector<Field>& Fields() const { return fields_; }
    bool Empty() const { return fields_.empty(); }

    static bool IsValidName(std::string_view name);
    static bool IsValidValue(std::string_view value);

private:
    std::vector<Field> fields_;
};

}  // namespace platform
