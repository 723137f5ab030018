#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "platform/core/RecordFields.h"
#include "platform/core/TypeName.h"
#include "platform/formats/NrbfReader.h"
#include "platform/formats/NrbfWriter.h"

namespace platform {

// The binary object-graph serializer: serial values (RecordFields.h) to MS-NRBF
// bytes and back, laid out as the runtime's binary formatter lays out the
// matching classes of a game assembly:
// - a record is a class named FullTypeName<T>() of the library RecordLibrary,
//   its members named as declared (a property by its backing field);
// - primitives are primitive members (a root is boxed), enumerations their
//   underlying primitive, strings strings;
// - a vector of primitives or enumerations is a primitive array, of strings a
//   string array, of records an array of the record's class ("Shop.Item[]").
// Reading allows exactly the class layouts of T and of the records it holds, so
// the data never chooses what is built; it also keeps NrbfReader's limits. A
// null where the type has no absent value reads as the empty text, the default
// record or the empty vector. Wrong shapes raise NrbfFormatException.
class BinaryFormatter {
public:
    static constexpr std::string_view RecordLibrary =
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    template <SerialValue T>
    static std::vector<std::uint8_t> Serialize(const T& graph) {
        return NrbfWriter::Write(ToNrbf(graph));
    }

    template <SerialValue T>
    static T Deserialize(std::span<const std::uint8_t> bytes, NrbfReaderSettings settings = {}) {
        std::vector<NrbfClassLayout> layouts;
        AddLayouts<T>(layouts);
        return FromNrbf<T>(NrbfReader(std::move(layouts), settings).Read(bytes));
    }

    // The declared type of a member holding a V.
    template <SerialValue V>
    static NrbfMemberType MemberType() {
        if constexpr (SerialPrimitive<V>) {
            return NrbfMemberType::Primitive(NrbfPrimitiveTypeOf<V>());
        } else if constexpr (SerialEnum<V>) {
            return NrbfMemberType::Primitive(NrbfPrimitiveTypeOf<std::underlying_type_t<V>>());
        } else if constexpr (std::same_as<V, std::string>) {
            return NrbfMemberType::String();
        } else if constexpr (Record<V>) {
            return NrbfMemberType::Class(FullTypeName<V>(), std::string(RecordLibrary));
        } else if constexpr (IsStdOptional<V>::value) {
            return MemberType<typename V::value_type>();
        } else {
            using E = typename V::value_type;
            if constexpr (IsStdOptional<E>::value) {
                return MemberType<std::vector<typename E::value_type>>();
            } else if constexpr (SerialPrimitive<E>) {
                return NrbfMemberType::PrimitiveArray(NrbfPrimitiveTypeOf<E>());
            } else if constexpr (SerialEnum<E>) {
                return NrbfMemberType::PrimitiveArray(
                    NrbfPrimitiveTypeOf<std::underlying_type_t<E>>());
            } else if constexpr (std::same_as<E, std::string>) {
                return NrbfMemberType::StringArray();
            } else {
                return NrbfMemberType::Class(FullTypeName<E>() + "[]", std::string(RecordLibrary));
            }
        }
    }

    template <SerialValue V>
    static NrbfValue ToNrbf(const V& value) {
        if constexpr (SerialPrimitive<V>) {
            return NrbfValue(value);
        } else if constexpr (SerialEnum<V>) {
            return NrbfValue(static_cast<std::underlying_type_t<V>>(value));
        } else if constexpr (std::same_as<V, std::string>) {
            return NrbfValue(value);
        } else if constexpr (Record<V>) {
            NrbfClass instance{FullTypeName<V>(), std::string(RecordLibrary), {}};
            ForEachField<V>([&](const auto& field) {
                using F = typename std::decay_t<decltype(field)>::Value;
                instance.Add(field.BinaryName(), MemberType<F>(), ToNrbf(value.*field.member));
            });
            return NrbfValue(std::move(instance));
        } else if constexpr (IsStdOptional<V>::value) {
            return value ? ToNrbf(*value) : NrbfValue();
        } else {
            using E = typename V::value_type;
            if constexpr (SerialPrimitive<E>) {
                return NrbfValue(value);
            } else if constexpr (SerialEnum<E>) {
                std::vector<std::underlying_type_t<E>> numbers;
                numbers.reserve(value.size());
                for (const E element : value)
                    numbers.push_back(static_cast<std::underlying_type_t<E>>(element));
                return NrbfValue(std::move(numbers));
            } else {
                NrbfArray array{ElementType<E>(), {}};
                array.elements.reserve(value.size());
                for (const auto& element : value) array.elements.push_back(ToNrbf(element));
                return NrbfValue(std::move(array));
            }
        }
    }

    template <SerialValue V>
    static V FromNrbf(const NrbfValue& value) {
        if constexpr (SerialPrimitive<V>) {
            return value.Get<V>();
        } else if constexpr (SerialEnum<V>) {
            return static_cast<V>(value.Get<std::underlying_type_t<V>>());
        } else if constexpr (IsStdOptional<V>::value) {
            if (value.IsNull()) return std::nullopt;
            return FromNrbf<typename V::value_type>(value);
        } else if (value.IsNull()) {
            return V{};
        } else if constexpr (std::same_as<V, std::string>) {
            return value.Get<std::string>();
        } else if constexpr (Record<V>) {
            const auto& instance = value.Get<NrbfClass>();
            const auto name = FullTypeName<V>();
            if (instance.name != name)
                throw NrbfFormatException(
                    fmt::format("Expected class {} but found class {}.", name, instance.name));
            V result{};
            ForEachField<V>([&](const auto& field) {
                using F = typename std::decay_t<decltype(field)>::Value;
                result.*field.member = FromNrbf<F>(instance.Member(field.BinaryName()));
            });
            return result;
        } else {
            using E = typename V::value_type;
            if constexpr (SerialPrimitive<E>) {
                if (const auto* elements = value.Get<NrbfPrimitiveArray>().TryGet<E>())
                    return *elements;
                throw NrbfFormatException(fmt::format("Expected {}[] but found {}.",
                                                      ToString(NrbfPrimitiveTypeOf<E>()),
                                                      value.KindText()));
            } else if constexpr (SerialEnum<E>) {
                const auto numbers = FromNrbf<std::vector<std::underlying_type_t<E>>>(value);
                V result;
                result.reserve(numbers.size());
                for (const auto number : numbers) result.push_back(static_cast<E>(number));
                return result;
            } else {
                const auto& array = value.Get<NrbfArray>();
                V result;
                result.reserve(array.elements.size());
                for (const auto& element : array.elements) result.push_back(FromNrbf<E>(element));
                return result;
            }
        }
    }

    // The class layouts a V may contain, each once.
    template <SerialValue V>
    static void AddLayouts(std::vector<NrbfClassLayout>& layouts) {
        if constexpr (Record<V>) {
            NrbfClassLayout layout{FullTypeName<V>(), std::string(RecordLibrary), {}};
            if (std::any_of(layouts.begin(), layouts.end(),
                            [&](const auto& known) { return known.name == layout.name; }))
                return;
            ForEachField<V>([&](const auto& field) {
                using F = typename std::decay_t<decltype(field)>::Value;
                layout.members.emplace_back(field.BinaryName(), MemberType<F>());
            });
            layouts.push_back(std::move(layout));
            ForEachField<V>([&](const auto& field) {
                AddLayouts<typename std::decay_t<decltype(field)>::Value>(layouts);
            });
        } else if constexpr (IsStdOptional<V>::value || IsStdVector<V>::value) {
            AddLayouts<typename V::value_type>(layouts);
        }
    }

private:
    template <typename E>
    static NrbfMemberType ElementType() {
        if constexpr (IsStdOptional<E>::value) return ElementType<typename E::value_type>();
        else if constexpr (std::same_as<E, std::string>) return NrbfMemberType::String();
        else return NrbfMemberType::Class(FullTypeName<E>(), std::string(RecordLibrary));
    }
};

}  // namespace platform
