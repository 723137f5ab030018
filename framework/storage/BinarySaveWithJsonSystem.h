#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/storage/FileSave.h"
#include "framework/storage/ISaveFile.h"

namespace framework {

// The bytes an inner saver makes of the entity, wrapped as one MS-NRBF byte
// array (header, one ArraySinglePrimitive of Byte, message end). The inner
// bytes are not looked into. The extension is ".bat".
class BinarySaveWithJsonSystem final : public FileSave {
public:
    // ArgumentNullException("json") when there is no inner saver.
    explicit BinarySaveWithJsonSystem(std::shared_ptr<ISaveFile> json);

    std::vector<std::uint8_t> SerializeEntity(const EntityCodec& codec,
                                              const void* entity) override;
    EntityDecoder DecoderFor(const EntityCodec& codec) override;

private:
    const std::shared_ptr<ISaveFile> _json;
};

}  // namespace framework
