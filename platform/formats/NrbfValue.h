#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/formats/NrbfRecordType.h"

namespace platform {

// Values of an MS-NRBF object graph, as plain data: the writer turns them into
// records and the reader gives them back. Nothing here names a C++ type after
// the data; a saver maps its entities onto these values itself.

struct NrbfClass;
struct NrbfArray;
struct NrbfPrimitiveArray;
class NrbfValue;

template <typename T>
concept NrbfPrimitive =
    std::same_as<T, bool> || std::same_as<T, std::uint8_t> || std::same_as<T, std::int8_t> ||
    std::same_as<T, std::int16_t> || std::same_as<T, std::uint16_t> ||
    std::same_as<T, std::int32_t> || std::same_as<T, std::uint32_t> ||
    std::same_as<T, std::int64_t> || std::same_as<T, std::uint64_t> || std::same_as<T, float> ||
    std::same_as<T, double>;

template <NrbfPrimitive T>
constexpr NrbfPrimitiveType NrbfPrimitiveTypeOf() {
    if constexpr (std::same_as<T, bool>) return NrbfPrimitiveType::Boolean;
    else if constexpr (std::same_as<T, std::uint8_t>) return NrbfPrimitiveType::Byte;
    else if constexpr (std::same_as<T, std::int8_t>) return NrbfPrimitiveType::SByte;
    else if constexpr (std::same_as<T, std::int16_t>) return NrbfPrimitiveType::Int16;
    else if constexpr (std::same_as<T, std::uint16_t>) return NrbfPrimitiveType::UInt16;
    else if constexpr (std::same_as<T, std::int32_t>) return NrbfPrimitiveType::Int32;
    else if constexpr (std::same_as<T, std::uint32_t>) return NrbfPrimitiveType::UInt32;
    else if constexpr (std::same_as<T, std::int64_t>) return NrbfPrimitiveType::Int64;
    else if constexpr (std::same_as<T, std::uint64_t>) return NrbfPrimitiveType::UInt64;
    else if constexpr (std::same_as<T, float>) return NrbfPrimitiveType::Single;
    else return NrbfPrimitiveType::Double;
}

// The primitive types this layer reads and writes (Char, Decimal, TimeSpan and
// DateTime are not among them).
bool IsSupportedNrbfPrimitive(NrbfPrimitiveType type);

// The declared type of a class member or of array elements.
struct NrbfMemberType {
    NrbfBinaryType kind = NrbfBinaryType::Object;
    NrbfPrimitiveType primitive = NrbfPrimitiveType::Null;  // Primitive, PrimitiveArray
    std::string className;                                  // SystemClass, Class
    std::string libraryName;                                // Class

    static NrbfMemberType Primitive(NrbfPrimitiveType type);
    static NrbfMemberType String();
    static NrbfMemberType Object();
    static NrbfMemberType SystemClass(std::string name);
    static NrbfMemberType Class(std::string name, std::string library);
    static NrbfMemberType ObjectArray();
    static NrbfMemberType StringArray();
    static NrbfMemberType PrimitiveArray(NrbfPrimitiveType type);

    // Whether a member of this type may hold the value.
    bool Admits(const NrbfValue& value) const;
    std::string ToText() const;

    friend bool operator==(const NrbfMemberType&, const NrbfMemberType&) = default;
};

class NrbfValue {
public:
    using Data = std::variant<std::monostate, bool, std::uint8_t, std::int8_t, std::int16_t,
                              std::uint16_t, std::int32_t, std::uint32_t, std::int64_t,
                              std::uint64_t, float, double, std::string,
                              std::shared_ptr<const NrbfClass>, std::shared_ptr<const NrbfArray>,
                              std::shared_ptr<const NrbfPrimitiveArray>>;

    NrbfValue() = default;  // null
    NrbfValue(std::nullptr_t) {}
    template <NrbfPrimitive T>
    NrbfValue(T value) : data_(value) {}
    NrbfValue(std::string value) : data_(std::move(value)) {}
    NrbfValue(const char* value) : data_(std::string(value)) {}
    NrbfValue(NrbfClass value);
    NrbfValue(NrbfArray value);
    NrbfValue(NrbfPrimitiveArray value);
    template <NrbfPrimitive T>
    NrbfValue(std::vector<T> elements);

    bool IsNull() const { return std::holds_alternative<std::monostate>(data_); }
    const Data& Variant() const { return data_; }
    std::optional<NrbfPrimitiveType> PrimitiveType() const;

    // T: a primitive, std::string, NrbfClass, NrbfArray or NrbfPrimitiveArray.
    template <typename T>
    const T* TryGet() const {
        if constexpr (std::same_as<T, NrbfClass> || std::same_as<T, NrbfArray> ||
                      std::same_as<T, NrbfPrimitiveArray>) {
            const auto* held = std::get_if<std::shared_ptr<const T>>(&data_);
            return held ? held->get() : nullptr;
        } else {
            return std::get_if<T>(&data_);
        }
    }

    // As TryGet, failing with NrbfFormatException when the value is of another kind.
    template <typename T>
    const T& Get() const {
        if (const T* value = TryGet<T>()) return *value;
        ThrowKindMismatch(KindLabel<T>());
    }

    // "null", "Int32", "String", "class Shop.Item", "String[]", "Byte[]", ...
    std::string KindText() const;

    friend bool operator==(const NrbfValue& a, const NrbfValue& b);

private:
    template <typename T>
    static std::string KindLabel() {
        if constexpr (NrbfPrimitive<T>) return std::string(ToString(NrbfPrimitiveTypeOf<T>()));
        else if constexpr (std::same_as<T, std::string>) return "String";
        else if constexpr (std::same_as<T, NrbfClass>) return "class";
        else if constexpr (std::same_as<T, NrbfArray>) return "array";
        else return "primitive array";
    }
    [[noreturn]] void ThrowKindMismatch(const std::string& expected) const;

    Data data_;
};

using NrbfPrimitiveElements =
    std::variant<std::vector<bool>, std::vector<std::uint8_t>, std::vector<std::int8_t>,
                 std::vector<std::int16_t>, std::vector<std::uint16_t>, std::vector<std::int32_t>,
                 std::vector<std::uint32_t>, std::vector<std::int64_t>,
                 std::vector<std::uint64_t>, std::vector<float>, std::vector<double>>;

// A single-dimensional array of one primitive type (ArraySinglePrimitive), unboxed.
struct NrbfPrimitiveArray {
    NrbfPrimitiveElements elements;

    NrbfPrimitiveType ElementType() const;
    std::size_t Size() const;
    template <NrbfPrimitive T>
    const std::vector<T>* TryGet() const {
        return std::get_if<std::vector<T>>(&elements);
    }

    friend bool operator==(const NrbfPrimitiveArray&, const NrbfPrimitiveArray&) = default;
};

template <NrbfPrimitive T>
NrbfValue::NrbfValue(std::vector<T> elements)
    : NrbfValue(NrbfPrimitiveArray{std::move(elements)}) {}

struct NrbfMember {
    std::string name;
    NrbfMemberType type;
    NrbfValue value;

    friend bool operator==(const NrbfMember&, const NrbfMember&) = default;
};

// An instance of a serializable class: its full type name, the library that
// defines it (none for the runtime's own classes) and its members in order.
struct NrbfClass {
    std::string name;
    std::optional<std::string> library;
    std::vector<NrbfMember> members;

    NrbfClass& Add(std::string memberName, NrbfMemberType type, NrbfValue value);
    template <NrbfPrimitive T>
    NrbfClass& AddPrimitive(std::string memberName, T value) {
        return Add(std::move(memberName), NrbfMemberType::Primitive(NrbfPrimitiveTypeOf<T>()),
                   value);
    }
    NrbfClass& AddString(std::string memberName, std::optional<std::string> value);

    const NrbfMember* Find(std::string_view memberName) const;
    // The member's value; NrbfFormatException when the class has no such member.
    const NrbfValue& Member(std::string_view memberName) const;

    friend bool operator==(const NrbfClass&, const NrbfClass&) = default;
};

// A single-dimensional array of strings, objects or class instances.
struct NrbfArray {
    NrbfMemberType elementType;  // String, Object, SystemClass or Class
    std::vector<NrbfValue> elements;

    friend bool operator==(const NrbfArray&, const NrbfArray&) = default;
};

}  // namespace platform
