#pragma once

#include <cstdint>
#include <vector>

#include "framework/storage/FileSave.h"

namespace framework {

// JSON text of the general serializer (platform::JsonSerializer), compact, as
// ASCII bytes. The file open mode is ignored: a write replaces the whole file.
class JsonSerializerSave final : public FileSave {
public:
    JsonSerializerSave() : FileSave(".json", ModeUse::WholeFile) {}

    std::vector<std::uint8_t> SerializeEntity(const EntityCodec& codec,
                                              const void* entity) override;
    EntityDecoder DecoderFor(const EntityCodec& codec) override;
};

}  // namespace framework
