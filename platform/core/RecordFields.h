#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// C++ cannot list an object's members, so every type that the serializers
// (BinaryFormatter, JsonSerializer, JsonUtility) write as an object declares
// its fields once, in order, with a static Fields():
//
//   struct Item {
//       int id = 0;
//       std::string name;
//       std::vector<std::string> tags;
//       Price price;                      // another record
//       static constexpr auto Fields() {
//           return std::tuple{platform::Property("Id", &Item::id),
//                             platform::Field("name", &Item::name),
//                             platform::Field("tags", &Item::tags),
//                             platform::Field("price", &Item::price)};
//       }
//   };
//
// A record's type name is FullTypeName<T>() ("shop.Item" for shop::Item).
// Field values are serial values:
// - bool, the fixed-size integers (std::int8_t ... std::uint64_t), float, double;
// - enumerations, written as their underlying number;
// - std::string; std::optional of a string, a record or a vector (may be absent);
// - records;
// - std::vector of any of the above except vectors (one dimension only).
template <typename Owner, typename V>
struct RecordField {
    using Value = V;

    std::string_view name;
    V Owner::*member;
    // An auto-property where the record came from: the binary form names its
    // backing field "<name>k__BackingField"; JSON uses the name itself.
    bool property = false;

    std::string BinaryName() const {
        return property ? "<" + std::string(name) + ">k__BackingField" : std::string(name);
    }
};

template <typename Owner, typename V>
constexpr RecordField<Owner, V> Field(std::string_view name, V Owner::*member) {
    return {name, member, false};
}

template <typename Owner, typename V>
constexpr RecordField<Owner, V> Property(std::string_view name, V Owner::*member) {
    return {name, member, true};
}

template <typename T>
concept Record = std::is_class_v<T> && std::default_initializable<T> && std::copyable<T> &&
                 requires { std::tuple_size<decltype(T::Fields())>::value; };

// Calls `visit` with each field description of T, in declaration order.
template <Record T, typename F>
void ForEachField(F&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, T::Fields());
}

template <typename T>
concept SerialPrimitive =
    std::same_as<T, bool> || std::same_as<T, std::uint8_t> || std::same_as<T, std::int8_t> ||
    std::same_as<T, std::int16_t> || std::same_as<T, std::uint16_t> ||
    std::same_as<T, std::int32_t> || std::same_as<T, std::uint32_t> ||
    std::same_as<T, std::int64_t> || std::same_as<T, std::uint64_t> || std::same_as<T, float> ||
    std::same_as<T, double>;

template <typename T>
concept SerialEnum = std::is_enum_v<T> && SerialPrimitive<std::underlying_type_t<T>>;

template <typename T>
struct IsStdOptional : std::false_type {};
template <typename U>
struct IsStdOptional<std::optional<U>> : std::true_type {};

template <typename T>
struct IsStdVector : std::false_type {};
template <typename U>
struct IsStdVector<std::vector<U>> : std::true_type {};

template <typename T>
constexpr bool IsSerialValue =
    SerialPrimitive<T> || SerialEnum<T> || std::same_as<T, std::string> || Record<T>;

// An optional holds what may be absent: a string, a record or a vector.
template <typename U>
constexpr bool IsSerialValue<std::optional<U>> =
    (std::same_as<U, std::string> || Record<U> || IsStdVector<U>::value) && IsSerialValue<U>;

template <typename T>
constexpr bool IsSerialArray = IsStdVector<T>::value;
template <typename U>
constexpr bool IsSerialArray<std::optional<U>> = IsStdVector<U>::value;

template <typename U>
constexpr bool IsSerialValue<std::vector<U>> = !IsSerialArray<U> && IsSerialValue<U>;

template <typename T>
concept SerialValue = IsSerialValue<T>;

}  // namespace platform
