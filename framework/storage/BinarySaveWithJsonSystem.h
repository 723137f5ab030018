#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/storage/ISaveFile.h"
#include "framework/storage/ISaveFileAsync.h"

namespace framework {

// The bytes an inner saver makes of the entity, wrapped as one MS-NRBF byte
// array (header, one ArraySinglePrimitive of Byte, message end). The inner
// bytes are not looked into. The extension is ".bat".
class BinarySaveWithJsonSystem final : public ISaveFile, public ISaveFileAsync {
public:
    // ArgumentNullException("json") when there is no inner saver.
    explicit BinarySaveWithJsonSystem(std::shared_ptr<ISaveFile> json);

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
    static constexpr std::string_view FileFormat = ".bat";

    const std::shared_ptr<ISaveFile> _json;
};

}  // namespace framework
