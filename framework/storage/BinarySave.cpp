#include "framework/storage/BinarySave.h"

namespace framework {

std::vector<std::uint8_t> BinarySave::SerializeEntity(const EntityCodec& codec,
                                                      const void* entity) {
    return codec.toBinary(entity);
}

EntityDecoder BinarySave::DecoderFor(const EntityCodec& codec) {
    return [fromBinary = codec.fromBinary](std::span<const std::uint8_t> bytes, void* entity) {
        fromBinary(bytes, entity);
    };
}

}  // namespace framework
