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

void JsonEngineSave::Delete(const std::string& pathToFile) {
    platform::File::Delete(FilePath(pathToFile));
}

bool JsonEngineSave::IsFileExist(const std::string& pathToFile) {
    return platform::File::Exists(FilePath(pathToFile));
}

std::string JsonEngineSave::FilePath(const std::string& pathToFile) const {
    return pathToFile + std::string(FileFormat);
}

void JsonEngineSave::ReadEntity(const std::string& pathToFile, const EntityCodec& codec,
                                void* entity) {
    DecoderFor(codec)(platform::File::ReadAllBytes(FilePath(pathToFile)), entity);
}

void JsonEngineSave::WriteEntity(const std::string& pathToFile, const EntityCodec& codec,
                                 const void* entity, platform::FileMode) {
    platform::File::WriteAllBytes(FilePath(pathToFile), SerializeEntity(codec, entity));
}

}  // namespace framework
