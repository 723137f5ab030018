#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Exception.h"
#include "platform/core/RecordFields.h"
#include "platform/core/TypeName.h"
#include "platform/engine/JsonUtility.h"
#include "platform/formats/BinaryFormatter.h"
#include "platform/formats/JsonSerializer.h"

namespace framework {

// What a saver can store: a serial value (platform/core/RecordFields.h), that
// is a record declaring its fields with a static Fields(), a primitive, a text
// or a vector of them. The same declaration serves every saver: the binary one
// (platform::BinaryFormatter), the general JSON serializer
// (platform::JsonSerializer) and the engine's JSON utility
// (platform::JsonUtility, records only).
template <typename T>
concept SaveEntity = platform::SerialValue<T>;

// The encodings of one entity type behind plain function pointers, so that the
// savers' virtual operations need no template parameter. One per type, made on
// first use by Of<T>() and kept for the whole run.
struct EntityCodec {
    std::vector<std::uint8_t> (*toBinary)(const void* entity);
    void (*fromBinary)(std::span<const std::uint8_t> bytes, void* entity);
    std::string (*toJson)(const void* entity);
    void (*fromJson)(std::string_view text, void* entity);
    // ArgumentException for a type that is not a record.
    std::string (*toEngineJson)(const void* entity);
    void (*fromEngineJson)(std::string_view text, void* entity);

    template <SaveEntity T>
    static const EntityCodec& Of() {
        static const EntityCodec codec{
            [](const void* entity) {
                return platform::BinaryFormatter::Serialize(*static_cast<const T*>(entity));
            },
            [](std::span<const std::uint8_t> bytes, void* entity) {
                *static_cast<T*>(entity) = platform::BinaryFormatter::Deserialize<T>(bytes);
            },
            [](const void* entity) {
                return platform::JsonSerializer::Serialize(*static_cast<const T*>(entity));
            },
            [](std::string_view text, void* entity) {
                *static_cast<T*>(entity) = platform::JsonSerializer::Deserialize<T>(text);
            },
            [](const void* entity) -> std::string {
                if constexpr (platform::Record<T>)
                    return platform::JsonUtility::ToJson(*static_cast<const T*>(entity));
                else
                    NotARecord<T>();
            },
            [](std::string_view text, void* entity) {
                if constexpr (platform::Record<T>)
                    *static_cast<T*>(entity) = platform::JsonUtility::FromJson<T>(text);
                else
                    NotARecord<T>();
            },
        };
        return codec;
    }

private:
    template <typename T>
    [[noreturn]] static void NotARecord() {
        throw platform::ArgumentException(
            fmt::format("The engine's JSON utility reads and writes records only, not {}.",
                        platform::FullTypeName<T>()));
    }
};

}  // namespace framework
