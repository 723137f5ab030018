#include "framework/storage/FileSave.h"

namespace framework {

void FileSave::Delete(const std::string& pathToFile) { platform::File::Delete(FilePath(pathToFile)); }

bool FileSave::IsFileExist(const std::string& pathToFile) {
    return platform::File::Exists(FilePath(pathToFile));
}

std::string FileSave::FilePath(const std::string& pathToFile) const {
    return pathToFile + std::string(_fileFormat);
}

void FileSave::ReadEntity(const std::string& pathToFile, const EntityCodec& codec, void* entity) {
    DecoderFor(codec)(platform::File::ReadAllBytes(FilePath(pathToFile)), entity);
}

void FileSave::WriteEntity(const std::string& pathToFile, const EntityCodec& codec,
                           const void* entity, platform::FileMode mode) {
    // Serializing comes first, so a failing format leaves the file untouched.
    const auto bytes = SerializeEntity(codec, entity);
    if (_modeUse == ModeUse::Honoured)
        platform::File::Write(FilePath(pathToFile), bytes, mode);
    else
        platform::File::WriteAllBytes(FilePath(pathToFile), bytes);
}

}  // namespace framework
