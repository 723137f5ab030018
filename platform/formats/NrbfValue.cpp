#include "platform/formats/NrbfValue.h"

#include <fmt/format.h>

#include "platform/formats/NrbfFormatException.h"

namespace platform {

bool IsSupportedNrbfPrimitive(NrbfPrimitiveType type) {
    switch (type) {
    case NrbfPrimitiveType::Boolean:
    case NrbfPrimitiveType::Byte:
    case NrbfPrimitiveType::SByte:
    case NrbfPrimitiveType::Int16:
    case NrbfPrimitiveType::UInt16:
    case NrbfPrimitiveType::Int32:
    case NrbfPrimitiveType::UInt32:
    case NrbfPrimitiveType::Int64:
    case NrbfPrimitiveType::UInt64:
    case NrbfPrimitiveType::Single:
    case NrbfPrimitiveType::Double:
        return true;
    default:
        return false;
    }
}

namespace {
NrbfMemberType OfKind(NrbfBinaryType kind) {
    NrbfMemberType type;
    type.kind = kind;
    return type;
}
}  // namespace

NrbfMemberType NrbfMemberType::Primitive(NrbfPrimitiveType type) {
    return {NrbfBinaryType::Primitive, type, {}, {}};
}
NrbfMemberType NrbfMemberType::String() { return OfKind(NrbfBinaryType::String); }
NrbfMemberType NrbfMemberType::Object() { return OfKind(NrbfBinaryType::Object); }
NrbfMemberType NrbfMemberType::SystemClass(std::string name) {
    return {NrbfBinaryType::SystemClass, NrbfPrimitiveType::Null, std::move(name), {}};
}
NrbfMemberType NrbfMemberType::Class(std::string name, std::string library) {
    return {NrbfBinaryType::Class, NrbfPrimitiveType::Null, std::move(name), std::move(library)};
}
NrbfMemberType NrbfMemberType::ObjectArray() { return OfKind(NrbfBinaryType::ObjectArray); }
NrbfMemberType NrbfMemberType::StringArray() { return OfKind(NrbfBinaryType::StringArray); }
NrbfMemberType NrbfMemberType::PrimitiveArray(NrbfPrimitiveType type) {
    return {NrbfBinaryType::PrimitiveArray, type, {}, {}};
}

bool NrbfMemberType::Admits(const NrbfValue& value) const {
    if (kind == NrbfBinaryType::Primitive) return value.PrimitiveType() == primitive;
    if (kind == NrbfBinaryType::Object || value.IsNull()) return true;
    switch (kind) {
    case NrbfBinaryType::String:
        return value.TryGet<std::string>() != nullptr;
    case NrbfBinaryType::SystemClass:
    case NrbfBinaryType::Class:
        // A class-typed member holds an instance, or an array whose type is
        // named like a class ("Shop.Item[]").
        return value.TryGet<NrbfClass>() || value.TryGet<NrbfArray>();
    case NrbfBinaryType::ObjectArray:
    case NrbfBinaryType::StringArray: {
        const auto* array = value.TryGet<NrbfArray>();
        const auto wanted = kind == NrbfBinaryType::ObjectArray ? NrbfBinaryType::Object
                                                                : NrbfBinaryType::String;
        return array && array->elementType.kind == wanted;
    }
    case NrbfBinaryType::PrimitiveArray: {
        const auto* array = value.TryGet<NrbfPrimitiveArray>();
        return array && array->ElementType() == primitive;
    }
    default:
        return false;
    }
}

std::string NrbfMemberType::ToText() const {
    switch (kind) {
    case NrbfBinaryType::Primitive:
        return ToString(primitive);
    case NrbfBinaryType::PrimitiveArray:
        return ToString(primitive) + "[]";
    case NrbfBinaryType::SystemClass:
        return "class " + className;
    case NrbfBinaryType::Class:
        return fmt::format("class {} ({})", className, libraryName);
    default:
        return ToString(kind);
    }
}

NrbfValue::NrbfValue(NrbfClass value)
    : data_(std::make_shared<const NrbfClass>(std::move(value))) {}
NrbfValue::NrbfValue(NrbfArray value)
    : data_(std::make_shared<const NrbfArray>(std::move(value))) {}
NrbfValue::NrbfValue(NrbfPrimitiveArray value)
    : data_(std::make_shared<const NrbfPrimitiveArray>(std::move(value))) {}

std::optional<NrbfPrimitiveType> NrbfValue::PrimitiveType() const {
    return std::visit(
        [](const auto& held) -> std::optional<NrbfPrimitiveType> {
            using T = std::decay_t<decltype(held)>;
            if constexpr (NrbfPrimitive<T>) return NrbfPrimitiveTypeOf<T>();
            else return std::nullopt;
        },
        data_);
}

std::string NrbfValue::KindText() const {
    if (IsNull()) return "null";
    if (auto primitive = PrimitiveType()) return ToString(*primitive);
    if (TryGet<std::string>()) return "String";
    if (const auto* instance = TryGet<NrbfClass>()) return "class " + instance->name;
    if (const auto* array = TryGet<NrbfArray>()) {
        const auto& element = array->elementType;
        if (element.kind == NrbfBinaryType::SystemClass || element.kind == NrbfBinaryType::Class)
            return element.className + "[]";
        return ToString(element.kind) + "[]";
    }
    return ToString(Get<NrbfPrimitiveArray>().ElementType()) + "[]";
}

void NrbfValue::ThrowKindMismatch(const std::string& expected) const {
    throw NrbfFormatException(fmt::format("Expected {} but found {}.", expected, KindText()));
}

bool operator==(const NrbfValue& a, const NrbfValue& b) {
    if (a.data_.index() != b.data_.index()) return false;
    return std::visit(
        [&b](const auto& held) -> bool {
            using T = std::decay_t<decltype(held)>;
            const auto& other = std::get<T>(b.data_);
            if constexpr (std::same_as<T, std::shared_ptr<const NrbfClass>> ||
                          std::same_as<T, std::shared_ptr<const NrbfArray>> ||
                          std::same_as<T, std::shared_ptr<const NrbfPrimitiveArray>>)
                return held == other || *held == *other;
            else
                return held == other;
        },
        a.data_);
}

NrbfPrimitiveType NrbfPrimitiveArray::ElementType() const {
    return std::visit(
        [](const auto& values) {
            return NrbfPrimitiveTypeOf<typename std::decay_t<decltype(values)>::value_type>();
        },
        elements);
}

std::size_t NrbfPrimitiveArray::Size() const {
    return std::visit([](const auto& values) { return values.size(); }, elements);
}

NrbfClass& NrbfClass::Add(std::string memberName, NrbfMemberType type, NrbfValue value) {
    members.push_back({std::move(memberName), std::move(type), std::move(value)});
    return *this;
}

NrbfClass& NrbfClass::AddString(std::string memberName, std::optional<std::string> value) {
    return Add(std::move(memberName), NrbfMemberType::String(),
               value ? NrbfValue(std::move(*value)) : NrbfValue());
}

const NrbfMember* NrbfClass::Find(std::string_view memberName) const {
    for (const auto& member : members)
        if (member.name == memberName) return &member;
    return nullptr;
}

const NrbfValue& NrbfClass::Member(std::string_view memberName) const {
    if (const auto* member = Find(memberName)) return member->value;
    throw NrbfFormatException(fmt::format("Class '{}' has no member '{}'.", name, memberName));
}

}  // namespace platform
