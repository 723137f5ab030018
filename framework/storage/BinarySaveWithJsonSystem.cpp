#include "framework/storage/BinarySaveWithJsonSystem.h"

#include <utility>

#include "platform/core/Exception.h"
#include "platform/formats/NrbfReader.h"
#include "platform/formats/NrbfWriter.h"

namespace framework {

BinarySaveWithJsonSystem::BinarySaveWithJsonSystem(std::shared_ptr<ISaveFile> json)
    : _json(std::move(json)) {
    if (!_json) throw platform::ArgumentNullException("json");
}

std::vector<std::uint8_t> BinarySaveWithJsonSystem::SerializeEntity(const EntityCodec& codec,
                                                                    const void* entity) {
    return platform::NrbfWriter::Write(platform::NrbfValue(_json->SerializeEntity(codec, entity)));
}

EntityDecoder BinarySaveWithJsonSystem::DecoderFor(const EntityCodec& codec) {
    return [inner = _json->DecoderFor(codec)](std::span<const std::uint8_t> bytes, void* entity) {
        const auto root = platform::NrbfReader().Read(bytes);
        const auto* wrapped = root.Get<platform::NrbfPrimitiveArray>().TryGet<std::uint8_t>();
        if (wrapped == nullptr)
            throw platform::NrbfFormatException("Expected Byte[] but found " + root.KindText() +
                                                ".");
        inner(*wrapped, entity);
    };
}

void BinarySaveWithJsonSystem::Delete(const std::string& pathToFile) {
    platform::File::Delete(FilePath(pathToFile));
}

bool BinarySaveWithJsonSystem::IsFileExist(const std::string& pathToFile) {
    return platform::File::Exists(FilePath(pathToFile));
}

std::string BinarySaveWithJsonSystem::FilePath(const std::string& pathToFile) const {
    return pathToFile + std::string(FileFormat);
}

void BinarySaveWithJsonSystem::ReadEntity(const std::string& pathToFile, const EntityCodec& codec,
                                          void* entity) {
    DecoderFor(codec)(platform::File::ReadAllBytes(FilePath(pathToFile)), entity);
}

void BinarySaveWithJsonSystem::WriteEntity(const std::string& pathToFile, const EntityCodec& codec,
                                           const void* entity, platform::FileMode mode) {
    // The inner saver runs first, so a failing one leaves the file untouched.
    const auto bytes = SerializeEntity(codec, entity);
    platform::File::Write(FilePath(pathToFile), bytes, mode);
}

}  // namespace framework
