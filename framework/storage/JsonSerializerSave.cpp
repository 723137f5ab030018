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

void JsonSerializerSave::Delete(const std::string& pathToFile) {
    platform::File::Delete(FilePath(pathToFile));
}

bool JsonSerializerSave::IsFileExist(const std::string& pathToFile) {
    return platform::File::Exists(FilePath(pathToFile));
}

std::string JsonSerializerSave::FilePath(const std::string& pathToFile) const {
    return pathToFile + std::string(FileFormat);
}

void JsonSerializerSave::ReadEntity(const std::string& pathToFile, const EntityCodec& codec,
                                    void* entity) {
    DecoderFor(codec)(platform::File::ReadAllBytes(FilePath(pathToFile)), entity);
}

void JsonSerializerSave::WriteEntity(const std::string& pathToFile, const EntityCodec& codec,
                                     const void* entity, platform::FileMode) {
    platform::File::WriteAllBytes(FilePath(pathToFile), SerializeEntity(codec, entity));
}

}  // namespace framework
