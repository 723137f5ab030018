#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// The bare class name of a C++ type as the system prints and keys on it:
// demangled, without namespaces ("hub::BootState" -> "BootState").
std::string ShortTypeName(const std::type_info& info);

template <typename T>
std::string TypeName() {
    return ShortTypeName(typeid(T));
}

// The namespace-qualified name in the dotted form of the runtime the system was
// written for ("shop::Item" -> "shop.Item"); unnamed namespaces are left out.
std::string FullTypeName(const std::type_info& info);

template <typename T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}

// The runtime (most derived) class of a polymorphic object.
template <typename T>
std::string TypeNameOf(const T& object) {
    return ShortTypeName(typeid(object));
}

template <typename T>
std::string FullTypeNameOf(const T& object) {
    return FullTypeName(typeid(object));
}

}  // namespace platform
