#include "platform/formats/NrbfWriter.h"

#include <bit>
#include <deque>
#include <limits>
#include <map>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Exception.h"

namespace platform {
namespace {

std::int32_t CheckedLength(std::size_t length) {
    if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw ArgumentException("The graph holds a string, array or class too large to write.",
                                "graph");
    return static_cast<std::int32_t>(length);
}

class Output {
public:
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    void Record(NrbfRecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Int32(std::int32_t value) { Unsigned(static_cast<std::uint32_t>(value), 4); }

    template <NrbfPrimitive T>
    void Primitive(T value) {
        if constexpr (std::same_as<T, bool>)
            Byte(value ? 1 : 0);
        else if constexpr (std::same_as<T, float>)
            Unsigned(std::bit_cast<std::uint32_t>(value), 4);
        else if constexpr (std::same_as<T, double>)
            Unsigned(std::bit_cast<std::uint64_t>(value), 8);
        else
            Unsigned(static_cast<std::make_unsigned_t<T>>(value), sizeof(T));
    }

    void Primitive(const NrbfValue& value) {
        std::visit(
            [this](const auto& held) {
                if constexpr (NrbfPrimitive<std::decay_t<decltype(held)>>) Primitive(held);
            },
            value.Variant());
    }

    // LengthPrefixedString: the UTF-8 byte count, 7 bits a byte, low bits first.
    void String(std::string_view text) {
        auto length = static_cast<std::uint32_t>(CheckedLength(text.size()));
        while (length >= 0x80) {
            Byte(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        Byte(static_cast<std::uint8_t>(length));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }

private:
    void Unsigned(std::uint64_t value, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    std::vector<std::uint8_t> bytes_;
};

void CheckMemberType(const NrbfMemberType& type) {
    const bool primitive =
        type.kind == NrbfBinaryType::Primitive || type.kind == NrbfBinaryType::PrimitiveArray;
    if (primitive && !IsSupportedNrbfPrimitive(type.primitive))
        throw ArgumentException(
            fmt::format("Primitive type {} cannot be written.", ToString(type.primitive)), "graph");
    const bool named = type.kind == NrbfBinaryType::SystemClass || type.kind == NrbfBinaryType::Class;
    if (named && type.className.empty())
        throw ArgumentException("A class-typed member needs a class name.", "graph");
    if (type.kind == NrbfBinaryType::Class && type.libraryName.empty())
        throw ArgumentException("A class-typed member needs a library name.", "graph");
}

void CheckClass(const NrbfClass& instance) {
    if (instance.name.empty()) throw ArgumentException("A class needs a name.", "graph");
    if (instance.library && instance.library->empty())
        throw ArgumentException(fmt::format("Class '{}' has an empty library name.", instance.name),
                                "graph");
    for (const auto& member : instance.members) {
        CheckMemberType(member.type);
        if (!member.type.Admits(member.value))
            throw ArgumentException(
                fmt::format("Member '{}' of class '{}' is declared {} but holds {}.", member.name,
                            instance.name, member.type.ToText(), member.value.KindText()),
                "graph");
    }
}

void CheckArray(const NrbfArray& array) {
    const auto kind = array.elementType.kind;
    if (kind != NrbfBinaryType::String && kind != NrbfBinaryType::Object &&
        kind != NrbfBinaryType::SystemClass && kind != NrbfBinaryType::Class)
        throw ArgumentException(
            fmt::format("Arrays of {} elements cannot be written.", ToString(kind)), "graph");
    CheckMemberType(array.elementType);
    for (const auto& element : array.elements)
        if (!array.elementType.Admits(element))
            throw ArgumentException(fmt::format("An array of {} cannot hold {}.",
                                                array.elementType.ToText(), element.KindText()),
                                    "graph");
}

bool SameLayout(const NrbfClass& a, const NrbfClass& b) {
    if (a.name != b.name || a.library != b.library || a.members.size() != b.members.size())
        return false;
    for (std::size_t i = 0; i < a.members.size(); ++i)
        if (a.members[i].name != b.members[i].name || a.members[i].type != b.members[i].type)
            return false;
    return true;
}

class GraphWriter {
public:
    std::vector<std::uint8_t> Run(const NrbfValue& root) {
        if (root.IsNull()) throw ArgumentNullException("graph");
        const std::int32_t rootId = NewId();
        out_.Record(NrbfRecordType::SerializedStreamHeader);
        out_.Int32(rootId);
        out_.Int32(-1);  // header id, as the formatter writes it
        out_.Int32(1);   // major version
        out_.Int32(0);   // minor version
        if (root.PrimitiveType())
            WriteBoxed(rootId, root);
        else
            WriteObject(rootId, root);
        while (!pending_.empty()) {
            const auto [id, value] = pending_.front();
            pending_.pop_front();
            WriteObject(id, *value);
        }
        out_.Record(NrbfRecordType::MessageEnd);
        return out_.Take();
    }

private:
    std::int32_t NewId() { return nextId_++; }

    void WriteObject(std::int32_t id, const NrbfValue& value) {
        if (const auto* text = value.TryGet<std::string>()) {
            WriteString(id, *text);
        } else if (const auto* instance = value.TryGet<NrbfClass>()) {
            WriteClass(id, *instance);
        } else if (const auto* array = value.TryGet<NrbfArray>()) {
            WriteArray(id, *array);
        } else {
            WritePrimitiveArray(id, value.Get<NrbfPrimitiveArray>());
        }
    }

    void WriteString(std::int32_t id, const std::string& text) {
        out_.Record(NrbfRecordType::BinaryObjectString);
        out_.Int32(id);
        out_.String(text);
    }

    void WriteBoxed(std::int32_t id, const NrbfValue& value) {
        const auto type = *value.PrimitiveType();
        out_.Record(NrbfRecordType::SystemClassWithMembersAndTypes);
        out_.Int32(id);
        out_.String("System." + ToString(type));
        out_.Int32(1);
        out_.String("m_value");
        out_.Byte(static_cast<std::uint8_t>(NrbfBinaryType::Primitive));
        out_.Byte(static_cast<std::uint8_t>(type));
        out_.Primitive(value);
    }

    void WriteClass(std::int32_t id, const NrbfClass& instance) {
        CheckClass(instance);
        if (const auto metadataId = KnownLayout(instance)) {
            out_.Record(NrbfRecordType::ClassWithId);
            out_.Int32(id);
            out_.Int32(*metadataId);
        } else {
            WriteClassMetadata(id, instance);
            layouts_.emplace_back(&instance, id);
        }
        for (const auto& member : instance.members) {
            if (member.type.kind == NrbfBinaryType::Primitive)
                out_.Primitive(member.value);
            else
                WriteSlot(member.value);
        }
    }

    std::optional<std::int32_t> KnownLayout(const NrbfClass& instance) const {
        for (const auto& [known, id] : layouts_)
            if (SameLayout(*known, instance)) return id;
        return std::nullopt;
    }

    void WriteClassMetadata(std::int32_t id, const NrbfClass& instance) {
        std::optional<std::int32_t> libraryId;
        if (instance.library) libraryId = LibraryId(*instance.library);
        for (const auto& member : instance.members)
            if (member.type.kind == NrbfBinaryType::Class) LibraryId(member.type.libraryName);

        out_.Record(libraryId ? NrbfRecordType::ClassWithMembersAndTypes
                              : NrbfRecordType::SystemClassWithMembersAndTypes);
        out_.Int32(id);
        out_.String(instance.name);
        out_.Int32(CheckedLength(instance.members.size()));
        for (const auto& member : instance.members) out_.String(member.name);
        for (const auto& member : instance.members)
            out_.Byte(static_cast<std::uint8_t>(member.type.kind));
        for (const auto& member : instance.members) WriteAdditionalInfo(member.type);
        if (libraryId) out_.Int32(*libraryId);
    }

    void WriteAdditionalInfo(const NrbfMemberType& type) {
        switch (type.kind) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            out_.Byte(static_cast<std::uint8_t>(type.primitive));
            break;
        case NrbfBinaryType::SystemClass:
            out_.String(type.className);
            break;
        case NrbfBinaryType::Class:
            out_.String(type.className);
            out_.Int32(LibraryId(type.libraryName));
            break;
        default:
            break;
        }
    }

    // Announces the library with a BinaryLibrary record the first time it is named.
    std::int32_t LibraryId(const std::string& library) {
        if (auto known = libraries_.find(library); known != libraries_.end()) return known->second;
        const std::int32_t id = NewId();
        libraries_.emplace(library, id);
        out_.Record(NrbfRecordType::BinaryLibrary);
        out_.Int32(id);
        out_.String(library);
        return id;
    }

    void WriteArray(std::int32_t id, const NrbfArray& array) {
        CheckArray(array);
        const auto& type = array.elementType;
        const std::int32_t length = CheckedLength(array.elements.size());
        if (type.kind == NrbfBinaryType::String || type.kind == NrbfBinaryType::Object) {
            out_.Record(type.kind == NrbfBinaryType::String ? NrbfRecordType::ArraySingleString
                                                            : NrbfRecordType::ArraySingleObject);
            out_.Int32(id);
            out_.Int32(length);
        } else {
            if (type.kind == NrbfBinaryType::Class) LibraryId(type.libraryName);
            out_.Record(NrbfRecordType::BinaryArray);
            out_.Int32(id);
            out_.Byte(static_cast<std::uint8_t>(NrbfBinaryArrayType::Single));
            out_.Int32(1);  // rank
            out_.Int32(length);
            out_.Byte(static_cast<std::uint8_t>(type.kind));
            WriteAdditionalInfo(type);
        }
        std::size_t nulls = 0;
        for (const auto& element : array.elements) {
            if (element.IsNull()) {
                ++nulls;
                continue;
            }
            WriteNulls(nulls);
            nulls = 0;
            WriteSlot(element);
        }
        WriteNulls(nulls);
    }

    void WritePrimitiveArray(std::int32_t id, const NrbfPrimitiveArray& array) {
        out_.Record(NrbfRecordType::ArraySinglePrimitive);
        out_.Int32(id);
        out_.Int32(CheckedLength(array.Size()));
        out_.Byte(static_cast<std::uint8_t>(array.ElementType()));
        std::visit(
            [this](const auto& values) {
                for (const auto value : values) out_.Primitive(value);
            },
            array.elements);
    }

    void WriteNulls(std::size_t count) {
        if (count == 0) return;
        if (count == 1) {
            out_.Record(NrbfRecordType::ObjectNull);
        } else if (count < 256) {
            out_.Record(NrbfRecordType::ObjectNullMultiple256);
            out_.Byte(static_cast<std::uint8_t>(count));
        } else {
            out_.Record(NrbfRecordType::ObjectNullMultiple);
            out_.Int32(CheckedLength(count));
        }
    }

    // A member or element that is not written in place as a bare primitive.
    void WriteSlot(const NrbfValue& value) {
        if (value.IsNull()) {
            out_.Record(NrbfRecordType::ObjectNull);
        } else if (const auto* text = value.TryGet<std::string>()) {
            WriteString(NewId(), *text);
        } else if (const auto type = value.PrimitiveType()) {
            out_.Record(NrbfRecordType::MemberPrimitiveTyped);
            out_.Byte(static_cast<std::uint8_t>(*type));
            out_.Primitive(value);
        } else {
            const std::int32_t id = NewId();
            pending_.emplace_back(id, &value);
            out_.Record(NrbfRecordType::MemberReference);
            out_.Int32(id);
        }
    }

    Output out_;
    std::int32_t nextId_ = 1;
    std::map<std::string, std::int32_t> libraries_;
    std::vector<std::pair<const NrbfClass*, std::int32_t>> layouts_;
    std::deque<std::pair<std::int32_t, const NrbfValue*>> pending_;
};

}  // namespace

std::vector<std::uint8_t> NrbfWriter::Write(const NrbfValue& root) {
    return GraphWriter().Run(root);
}

}  // namespace platform
