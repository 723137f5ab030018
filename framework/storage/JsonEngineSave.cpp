#include "framework/storage/JsonEngineSave.h"

#include "framework/storage/AsciiEncoding.h"

namespace framework {

std::vector<std::uint8_t> JsonEngineSave::SerializeEntity(const EntityCodec& codec,
                                                          const void* entity) {
    return AsciiEncoding::GetBytes(codec.toEngineJson(entity));
}

EntityDecoder JsonEngineSave::DecoderFor(const EntityCodec& codec) {
    return
        [fromEngineJson = codec.fromEngineJson](std::span<const std::uint8_t> bytes, void* entity) {
            fromEngineJson(AsciiEncoding::GetString(bytes), entity);
        };
}

}  // namespace framework
