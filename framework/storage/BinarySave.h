#pragma once

#include <cstdint>
#include <vector>

#include "framework/storage/FileSave.h"

namespace framework {

// The entity's object graph in MS-NRBF (platform::BinaryFormatter). The
// extension is ".txt" although the content is binary.
class BinarySave final : public FileSave {
public:
    BinarySave() : FileSave(".txt", ModeUse::Honoured) {}

    std::vector<std::uint8_t> SerializeEntity(const EntityCodec& codec,
                                              const void* entity) override;
    EntityDecoder DecoderFor(const EntityCodec& codec) override;
};

}  // namespace framework
