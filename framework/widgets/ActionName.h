#pragma once

#include <string>
#include <type_traits>

#include "platform/core/EnumNames.h"

namespace framework {

// The member name of an action value; its number when the enumeration has no
// name table or the value is outside it.
template <typename T>
    requires std::is_enum_v<T>
std::string ActionName(T action) {
    if constexpr (platform::NamedEnum<T>) {
        return platform::ToString(action);
    } else {
        using U = std::underlying_type_t<T>;
        if constexpr (std::is_signed_v<U>)
            return std::to_string(static_cast<long long>(action));
        else
            return std::to_string(static_cast<unsigned long long>(action));
    }
}

}  // namespace framework
