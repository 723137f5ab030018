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

void BinarySave::Delete(const std::string& pathToFile) {
    platform::File::Delete(FilePath(pathToFile));
}

bool BinarySave::IsFileExist(const std::string& pathToFile) {
    return platform::File::Exists(FilePath(pathToFile));
}

std::string BinarySave::FilePath(const std::string& pathToFile) const {
    return pathToFile + std::string(FileFormat);
}

void BinarySave::ReadEntity(const std::string& pathToFile, const EntityCodec& codec, void* entity) {
    DecoderFor(codec)(platform::File::ReadAllBytes(FilePath(pathToFile)), entity);
}

void BinarySave::WriteEntity(const std::string& pathToFile, const EntityCodec& codec,
                             const void* entity, platform::FileMode mode) {
    platform::File::Write(FilePath(pathToFile), SerializeEntity(codec, entity), mode);
}

}  // namespace framework
