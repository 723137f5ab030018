#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/storage/ISaveFile.h"
#include "framework/storage/ISaveFileAsync.h"

namespace framework {

// The entity's object graph in MS-NRBF (platform::BinaryFormatter). The
// extension is ".txt" although the content is binary.
class BinarySave final : public ISaveFile, public ISaveFileAsync {
public:
    void Delete(const std::string& pathToFile) override;
    bool IsFileExist(const std::string& pathToFile) override;
    std::vector<std::uint8_t> SerializeEntity(const EntityCodec& codec,
                                              const void* entity) override;
    EntityDecoder DecoderFor(const EntityCodec& codec) override;
    void ReadEntity(const std::string& pathToFile, const EntityCodec& codec, void* entity) override;
    void WriteEntity(const std::string& pathToFile, const EntityCodec& codec, const void* entity,
                     platform::FileMode mode) override;
    std::string FilePath(const std::string& pathToFile) const override;

private:
    static constexpr std::string_view FileFormat = ".txt";
};

}  // namespace framework
