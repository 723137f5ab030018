#include "platform/formats/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <type_traits>
#include <variant>

#include <fmt/format.h>

namespace platform {
namespace {

[[noreturn]] void Fail(std::string message) { throw NrbfFormatException(std::move(message)); }

template <typename F>
NrbfValue WithPrimitiveType(NrbfPrimitiveType type, F&& read) {
    switch (type) {
    case NrbfPrimitiveType::Boolean: return read(std::type_identity<bool>{});
    case NrbfPrimitiveType::Byte: return read(std::type_identity<std::uint8_t>{});
    case NrbfPrimitiveType::SByte: return read(std::type_identity<std::int8_t>{});
    case NrbfPrimitiveType::Int16: return read(std::type_identity<std::int16_t>{});
    case NrbfPrimitiveType::UInt16: return read(std::type_identity<std::uint16_t>{});
    case NrbfPrimitiveType::Int32: return read(std::type_identity<std::int32_t>{});
    case NrbfPrimitiveType::UInt32: return read(std::type_identity<std::uint32_t>{});
    case NrbfPrimitiveType::Int64: return read(std::type_identity<std::int64_t>{});
    case NrbfPrimitiveType::UInt64: return read(std::type_identity<std::uint64_t>{});
    case NrbfPrimitiveType::Single: return read(std::type_identity<float>{});
    case NrbfPrimitiveType::Double: return read(std::type_identity<double>{});
    default: Fail(fmt::format("Primitive type {} is not supported.", ToString(type)));
    }
}

class Input {
public:
    explicit Input(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Remaining() const { return bytes_.size() - position_; }

    void Need(std::size_t count) const {
        if (Remaining() < count) Fail("The serialized data ends in the middle of a record.");
    }

    std::uint8_t Byte() {
        Need(1);
        return bytes_[position_++];
    }

    std::int32_t Int32() { return static_cast<std::int32_t>(Unsigned(4)); }

    template <NrbfPrimitive T>
    T Primitive() {
        if constexpr (std::same_as<T, bool>)
            return Byte() != 0;
        else if constexpr (std::same_as<T, float>)
            return std::bit_cast<float>(static_cast<std::uint32_t>(Unsigned(4)));
        else if constexpr (std::same_as<T, double>)
            return std::bit_cast<double>(Unsigned(8));
        else
            return static_cast<T>(static_cast<std::make_unsigned_t<T>>(Unsigned(sizeof(T))));
    }

    NrbfValue Primitive(NrbfPrimitiveType type) {
        return WithPrimitiveType(type, [this](auto tag) {
            return NrbfValue(Primitive<typename decltype(tag)::type>());
        });
    }

    // LengthPrefixedString: a UTF-8 byte count of at most five 7-bit groups.
    std::string String(std::size_t maxLength) {
        std::uint64_t length = 0;
        for (int group = 0;; ++group) {
            const std::uint8_t next = Byte();
            if (group == 4 && next > 0x07) Fail("A string length prefix is malformed.");
            length |= static_cast<std::uint64_t>(next & 0x7F) << (7 * group);
            if ((next & 0x80) == 0) break;
        }
        if (length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            Fail("A string length prefix is malformed.");
        if (length > maxLength)
            Fail(fmt::format("A string of {} bytes exceeds the limit of {} bytes.", length,
                             maxLength));
        Need(length);
        std::string text(reinterpret_cast<const char*>(bytes_.data() + position_), length);
        position_ += length;
        return text;
    }

private:
    std::uint64_t Unsigned(std::size_t size) {
        Need(size);
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i)
            value |= static_cast<std::uint64_t>(bytes_[position_ + i]) << (8 * i);
        position_ += size;
        return value;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

// The parsed records, before references are resolved into one tree.
struct Ref {
    std::int32_t id;
};
struct Node;
using Slot = std::variant<NrbfValue, Ref, std::unique_ptr<Node>>;
struct PendingClass {
    const NrbfClassLayout* layout;
    std::vector<Slot> members;
};
struct PendingArray {
    NrbfMemberType elementType;
    std::vector<Slot> elements;
};
struct Node {
    std::variant<NrbfValue, PendingClass, PendingArray> content;
};

// What a class record declared: an allowed layout, or one of the runtime's boxed primitives.
struct Metadata {
    const NrbfClassLayout* layout = nullptr;
    std::optional<NrbfPrimitiveType> boxed;
};

struct SlotRead {
    Slot slot;
    std::size_t nulls = 0;  // > 0: a run of that many nulls
};

bool HoldsObject(NrbfRecordType type) {
    switch (type) {
    case NrbfRecordType::BinaryObjectString:
    case NrbfRecordType::ClassWithId:
    case NrbfRecordType::SystemClassWithMembersAndTypes:
    case NrbfRecordType::ClassWithMembersAndTypes:
    case NrbfRecordType::BinaryArray:
    case NrbfRecordType::ArraySinglePrimitive:
    case NrbfRecordType::ArraySingleObject:
    case NrbfRecordType::ArraySingleString:
        return true;
    default:
        return false;
    }
}

std::optional<NrbfPrimitiveType> BoxedPrimitiveNamed(std::string_view className) {
    constexpr std::string_view prefix = "System.";
    if (!className.starts_with(prefix)) return std::nullopt;
    auto type = Parse<NrbfPrimitiveType>(className.substr(prefix.size()));
    if (!type || !IsSupportedNrbfPrimitive(*type)) return std::nullopt;
    return type;
}

class Parser {
public:
    Parser(std::span<const std::uint8_t> bytes, const std::vector<NrbfClassLayout>& allowed,
           const NrbfReaderSettings& settings)
        : in_(bytes), allowed_(allowed), settings_(settings) {}

    NrbfValue Run() {
        const std::int32_t rootId = ReadHeader();
        for (;;) {
            const auto type = ReadRecordType();
            if (type == NrbfRecordType::MessageEnd) break;
            if (type == NrbfRecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            auto [id, node] = ReadObjectRecord(type, 1);
            topLevel_.emplace(id, std::move(node));
        }
        if (!topLevel_.contains(rootId)) Fail(fmt::format("The root object {} is missing.", rootId));
        NrbfValue root = Build(*Take(rootId), 1);
        if (!topLevel_.empty())
            Fail(fmt::format("Object {} is never referenced.", topLevel_.begin()->first));
        return root;
    }

private:
    std::int32_t ReadHeader() {
        if (in_.Remaining() == 0 ||
            in_.Byte() != static_cast<std::uint8_t>(NrbfRecordType::SerializedStreamHeader))
            Fail("The data does not start with a serialization header.");
        CountRecords(1);
        const std::int32_t rootId = in_.Int32();
        in_.Int32();  // header id: ignored, as the format asks
        const std::int32_t major = in_.Int32();
        const std::int32_t minor = in_.Int32();
        if (major != 1 || minor != 0)
            Fail(fmt::format("Format version {}.{} is not supported.", major, minor));
        return rootId;
    }

    void CountRecords(std::size_t count) {
        records_ += count;
        if (records_ > settings_.maxRecordCount)
            Fail(fmt::format("The data holds more than {} records.", settings_.maxRecordCount));
    }

    void CheckDepth(std::size_t depth) const {
        if (depth > settings_.maxDepth)
            Fail(fmt::format("The data nests deeper than {} levels.", settings_.maxDepth));
    }

    NrbfRecordType ReadRecordType() {
        CountRecords(1);
        const std::uint8_t raw = in_.Byte();
        const auto type = static_cast<NrbfRecordType>(raw);
        if (!IsDefined(type)) Fail(fmt::format("Unknown record type {}.", raw));
        return type;
    }

    NrbfPrimitiveType ReadPrimitiveType() {
        const std::uint8_t raw = in_.Byte();
        const auto type = static_cast<NrbfPrimitiveType>(raw);
        if (!IsDefined(type)) Fail(fmt::format("Unknown primitive type {}.", raw));
        if (!IsSupportedNrbfPrimitive(type))
            Fail(fmt::format("Primitive type {} is not supported.", ToString(type)));
        return type;
    }

    void RegisterId(std::int32_t id) {
        if (!ids_.insert(id).second) Fail(fmt::format("Object id {} is defined twice.", id));
    }

    void ReadLibrary() {
        const std::int32_t id = in_.Int32();
        std::string name = in_.String(settings_.maxStringLength);
        if (!libraries_.emplace(id, std::move(name)).second)
            Fail(fmt::format("Library id {} is defined twice.", id));
    }

    const std::string& LibraryName(std::int32_t id) const {
        const auto found = libraries_.find(id);
        if (found == libraries_.end()) Fail(fmt::format("Library id {} is not defined.", id));
        return found->second;
    }

    std::size_t ReadCount(std::string_view what) {
        const std::int32_t count = in_.Int32();
        if (count < 0) Fail(fmt::format("A negative count of {}s.", what));
        if (static_cast<std::size_t>(count) > settings_.maxArrayLength)
            Fail(fmt::format("{} {}s exceed the limit of {}.", count, what,
                             settings_.maxArrayLength));
        return static_cast<std::size_t>(count);
    }

    std::pair<std::int32_t, std::unique_ptr<Node>> ReadObjectRecord(NrbfRecordType type,
                                                                    std::size_t depth) {
        if (!HoldsObject(type))
            Fail(fmt::format("Record type {} is not supported here.", ToString(type)));
        CheckDepth(depth);
        const std::int32_t id = in_.Int32();
        RegisterId(id);
        auto node = std::make_unique<Node>();
        switch (type) {
        case NrbfRecordType::BinaryObjectString:
            node->content = NrbfValue(in_.String(settings_.maxStringLength));
            break;
        case NrbfRecordType::ClassWithId:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithMembersAndTypes:
            ReadClass(type, id, depth, *node);
            break;
        case NrbfRecordType::ArraySinglePrimitive: {
            const std::size_t length = ReadCount("array element");
            node->content = ReadPrimitiveElements(ReadPrimitiveType(), length);
            break;
        }
        case NrbfRecordType::ArraySingleString:
        case NrbfRecordType::ArraySingleObject: {
            const std::size_t length = ReadCount("array element");
            const auto element = type == NrbfRecordType::ArraySingleString
                                     ? NrbfMemberType::String()
                                     : NrbfMemberType::Object();
            node->content = ReadElements(element, length, depth);
            break;
        }
        default:
            ReadBinaryArray(depth, *node);
            break;
        }
        return {id, std::move(node)};
    }

    void ReadClass(NrbfRecordType type, std::int32_t id, std::size_t depth, Node& node) {
        Metadata metadata;
        if (type == NrbfRecordType::ClassWithId) {
            const std::int32_t metadataId = in_.Int32();
            const auto found = metadata_.find(metadataId);
            if (found == metadata_.end())
                Fail(fmt::format("Class metadata {} is not defined.", metadataId));
            metadata = found->second;
        } else {
            metadata = ReadClassMetadata(type == NrbfRecordType::ClassWithMembersAndTypes);
            metadata_.emplace(id, metadata);
        }
        if (metadata.boxed) {
            node.content = in_.Primitive(*metadata.boxed);
            return;
        }
        PendingClass pending{metadata.layout, {}};
        pending.members.reserve(metadata.layout->members.size());
        for (const auto& member : metadata.layout->members) {
            if (member.second.kind == NrbfBinaryType::Primitive)
                pending.members.emplace_back(in_.Primitive(member.second.primitive));
            else
                pending.members.push_back(ReadSlot(member.second, depth, false).slot);
        }
        node.content = std::move(pending);
    }

    Metadata ReadClassMetadata(bool hasLibrary) {
        NrbfClassLayout layout;
        layout.name = in_.String(settings_.maxStringLength);
        const auto boxed = hasLibrary ? std::nullopt : BoxedPrimitiveNamed(layout.name);
        const bool nameAllowed = std::any_of(allowed_.begin(), allowed_.end(),
                                             [&](const auto& a) { return a.name == layout.name; });
        if (!boxed && !nameAllowed) Fail(fmt::format("Class '{}' is not allowed.", layout.name));

        const std::size_t count = ReadCount("class member");
        std::vector<std::string> names;
        names.reserve(std::min(count, in_.Remaining()));
        for (std::size_t i = 0; i < count; ++i) names.push_back(in_.String(settings_.maxStringLength));
        std::vector<NrbfBinaryType> kinds;
        kinds.reserve(names.size());
        for (std::size_t i = 0; i < count; ++i) kinds.push_back(ReadBinaryType());
        for (std::size_t i = 0; i < count; ++i)
            layout.members.emplace_back(std::move(names[i]), ReadTypeInfo(kinds[i]));
        if (hasLibrary) layout.library = LibraryName(in_.Int32());

        if (boxed && layout.members.size() == 1 && layout.members[0].first == "m_value" &&
            layout.members[0].second == NrbfMemberType::Primitive(*boxed))
            return {nullptr, boxed};
        for (const auto& candidate : allowed_)
            if (candidate == layout) return {&candidate, std::nullopt};
        const bool known = std::any_of(allowed_.begin(), allowed_.end(), [&](const auto& a) {
            return a.name == layout.name && a.library == layout.library;
        });
        if (known)
            Fail(fmt::format("Class '{}' does not have the members this reader expects.",
                             layout.name));
        Fail(fmt::format("Class '{}' from library '{}' is not allowed.", layout.name,
                         layout.library.value_or("(runtime)")));
    }

    NrbfBinaryType ReadBinaryType() {
        const std::uint8_t raw = in_.Byte();
        const auto kind = static_cast<NrbfBinaryType>(raw);
        if (!IsDefined(kind)) Fail(fmt::format("Unknown member type {}.", raw));
        return kind;
    }

    NrbfMemberType ReadTypeInfo(NrbfBinaryType kind) {
        switch (kind) {
        case NrbfBinaryType::Primitive: return NrbfMemberType::Primitive(ReadPrimitiveType());
        case NrbfBinaryType::PrimitiveArray:
            return NrbfMemberType::PrimitiveArray(ReadPrimitiveType());
        case NrbfBinaryType::SystemClass:
            return NrbfMemberType::SystemClass(in_.String(settings_.maxStringLength));
        case NrbfBinaryType::Class: {
            std::string name = in_.String(settings_.maxStringLength);
            return NrbfMemberType::Class(std::move(name), LibraryName(in_.Int32()));
        }
        case NrbfBinaryType::String: return NrbfMemberType::String();
        case NrbfBinaryType::Object: return NrbfMemberType::Object();
        case NrbfBinaryType::ObjectArray: return NrbfMemberType::ObjectArray();
        default: return NrbfMemberType::StringArray();
        }
    }

    void ReadBinaryArray(std::size_t depth, Node& node) {
        const std::uint8_t rawShape = in_.Byte();
        const auto shape = static_cast<NrbfBinaryArrayType>(rawShape);
        if (!IsDefined(shape)) Fail(fmt::format("Unknown array kind {}.", rawShape));
        if (shape != NrbfBinaryArrayType::Single)
            Fail(fmt::format("{} arrays are not supported.", ToString(shape)));
        const std::int32_t rank = in_.Int32();
        if (rank != 1) Fail(fmt::format("Arrays of rank {} are not supported.", rank));
        const std::size_t length = ReadCount("array element");
        const auto element = ReadTypeInfo(ReadBinaryType());
        switch (element.kind) {
        case NrbfBinaryType::Primitive:
            node.content = ReadPrimitiveElements(element.primitive, length);
            return;
        case NrbfBinaryType::SystemClass:
        case NrbfBinaryType::Class:
            CheckAllowedElementClass(element);
            [[fallthrough]];
        case NrbfBinaryType::String:
        case NrbfBinaryType::Object:
            node.content = ReadElements(element, length, depth);
            return;
        default:
            Fail("Arrays of arrays are not supported.");
        }
    }

    void CheckAllowedElementClass(const NrbfMemberType& element) const {
        const std::optional<std::string> library =
            element.kind == NrbfBinaryType::Class ? std::optional(element.libraryName) : std::nullopt;
        const bool allowed = std::any_of(allowed_.begin(), allowed_.end(), [&](const auto& a) {
            return a.name == element.className && a.library == library;
        });
        if (!allowed) Fail(fmt::format("Arrays of class '{}' are not allowed.", element.className));
    }

    NrbfValue ReadPrimitiveElements(NrbfPrimitiveType type, std::size_t length) {
        return WithPrimitiveType(type, [&](auto tag) {
            using T = typename decltype(tag)::type;
            in_.Need(length * (std::same_as<T, bool> ? 1 : sizeof(T)));
            std::vector<T> values;
            values.reserve(length);
            for (std::size_t i = 0; i < length; ++i) values.push_back(in_.Primitive<T>());
            return NrbfValue(std::move(values));
        });
    }

    PendingArray ReadElements(const NrbfMemberType& element, std::size_t length, std::size_t depth) {
        PendingArray pending{element, {}};
        pending.elements.reserve(std::min(length, in_.Remaining()));
        while (pending.elements.size() < length) {
            SlotRead read = ReadSlot(element, depth, true);
            if (read.nulls == 0) {
                pending.elements.push_back(std::move(read.slot));
                continue;
            }
            if (read.nulls > length - pending.elements.size())
                Fail("A run of nulls overruns its array.");
            CountRecords(read.nulls - 1);
            for (std::size_t i = 0; i < read.nulls; ++i) pending.elements.emplace_back(NrbfValue());
        }
        return pending;
    }

    // One member or element record other than a bare primitive; libraries may come first.
    SlotRead ReadSlot(const NrbfMemberType& declared, std::size_t depth, bool inArray) {
        for (;;) {
            const auto type = ReadRecordType();
            switch (type) {
            case NrbfRecordType::BinaryLibrary:
                ReadLibrary();
                continue;
            case NrbfRecordType::ObjectNull:
                return {NrbfValue()};
            case NrbfRecordType::ObjectNullMultiple256:
            case NrbfRecordType::ObjectNullMultiple: {
                if (!inArray) Fail("A run of nulls stands outside an array.");
                const std::int64_t count = type == NrbfRecordType::ObjectNullMultiple256
                                               ? in_.Byte()
                                               : in_.Int32();
                if (count <= 0) Fail("A run of nulls is empty.");
                return {NrbfValue(), static_cast<std::size_t>(count)};
            }
            case NrbfRecordType::MemberReference:
                return {Ref{in_.Int32()}};
            case NrbfRecordType::MemberPrimitiveTyped:
                if (declared.kind != NrbfBinaryType::Object)
                    Fail(fmt::format("A primitive value stands where {} is declared.",
                                     declared.ToText()));
                return {in_.Primitive(ReadPrimitiveType())};
            default:
                return {ReadObjectRecord(type, depth + 1).second};
            }
        }
    }

    std::unique_ptr<Node> Take(std::int32_t id) {
        const auto found = topLevel_.find(id);
        if (found == topLevel_.end()) {
            if (ids_.contains(id)) Fail(fmt::format("Object {} is referenced more than once.", id));
            Fail(fmt::format("Object {} is referenced but not defined.", id));
        }
        auto node = std::move(found->second);
        topLevel_.erase(found);
        return node;
    }

    NrbfValue Resolve(Slot& slot, std::size_t depth) {
        if (auto* value = std::get_if<NrbfValue>(&slot)) return std::move(*value);
        if (const auto* ref = std::get_if<Ref>(&slot)) return Build(*Take(ref->id), depth);
        return Build(*std::get<std::unique_ptr<Node>>(slot), depth);
    }

    NrbfValue Build(Node& node, std::size_t depth) {
        CheckDepth(depth);
        if (auto* value = std::get_if<NrbfValue>(&node.content)) return std::move(*value);
        if (auto* pending = std::get_if<PendingClass>(&node.content)) {
            const auto& layout = *pending->layout;
            NrbfClass instance{layout.name, layout.library, {}};
            instance.members.reserve(layout.members.size());
            for (std::size_t i = 0; i < layout.members.size(); ++i) {
                const auto& [name, type] = layout.members[i];
                NrbfValue value = Resolve(pending->members[i], depth + 1);
                if (!type.Admits(value))
                    Fail(fmt::format("Member '{}' of class '{}' is declared {} but holds {}.", name,
                                     layout.name, type.ToText(), value.KindText()));
                instance.members.push_back({name, type, std::move(value)});
            }
            return instance;
        }
        auto& pending = std::get<PendingArray>(node.content);
        NrbfArray array{pending.elementType, {}};
        array.elements.reserve(pending.elements.size());
        for (auto& slot : pending.elements) {
            NrbfValue value = Resolve(slot, depth + 1);
            if (!array.elementType.Admits(value))
                Fail(fmt::format("An array of {} holds {}.", array.elementType.ToText(),
                                 value.KindText()));
            array.elements.push_back(std::move(value));
        }
        return array;
    }

    Input in_;
    const std::vector<NrbfClassLayout>& allowed_;
    const NrbfReaderSettings& settings_;
    std::size_t records_ = 0;
    std::map<std::int32_t, std::string> libraries_;
    std::map<std::int32_t, Metadata> metadata_;
    std::set<std::int32_t> ids_;
    std::map<std::int32_t, std::unique_ptr<Node>> topLevel_;
};

}  // namespace

NrbfClassLayout NrbfClassLayout::Of(const NrbfClass& instance) {
    NrbfClassLayout layout{instance.name, instance.library, {}};
    for (const auto& member : instance.members) layout.members.emplace_back(member.name, member.type);
    return layout;
}

NrbfReader::NrbfReader(std::vector<NrbfClassLayout> allowedClasses, NrbfReaderSettings settings)
    : allowedClasses_(std::move(allowedClasses)), settings_(settings) {}

NrbfValue NrbfReader::Read(std::span<const std::uint8_t> bytes) const {
    return Parser(bytes, allowedClasses_, settings_).Run();
}

}  // namespace platform
