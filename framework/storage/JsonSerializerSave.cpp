#include "framework/storage/JsonSerializerSave.h"

#include "framework/storage/AsciiEncoding.h"

namespace framework {

std::vector<std::uint8_t> JsonSerializerSave::SerializeEntity(const EntityCodec& codec,
                                                              const void* entity) {
    return AsciiEncoding::GetBytes(codec.toJson(entity));
}

EntityDecoder JsonSerializerSave::DecoderFor(const EntityCodec& codec) {
    return [fromJson = codec.fromJson](std::span<const std::uint8_t> bytes, void* entity) {
        fromJson(AsciiEncoding::GetString(bytes), entity);
    };
}

}  // namespace framework
