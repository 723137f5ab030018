#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// The bare class name of a C++ type as the system prints and keys on it:
// demangled, without namespaces ("hub::BootState" -> "BootState").
std::string ShortTypeName(const std::type_info& info);

// The demangled name with its namespaces ("hub::BootState"), as a full type name prints.
std::string FullTypeName(const std::type_info& info);

template <typename T>
std::string TypeName() {
    return ShortTypeName(typeid(T));
}

// The runtime (most derived) class of a polymorphic object.
template <typename T>
std::string TypeNameOf(const T& object) {
    return ShortTypeName(typeid(object));
}

}  // namespace platform
