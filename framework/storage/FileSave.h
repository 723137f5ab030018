#pragma once

#include <string>
#include <string_view>

#include "framework/storage/ISaveFile.h"
#include "framework/storage/ISaveFileAsync.h"

namespace framework {

// The file side every saver shares: one file at the path plus the saver's
// extension, written atomically by platform::File. A saver adds only its format
// (SerializeEntity and DecoderFor).
class FileSave : public ISaveFile, public ISaveFileAsync {
public:
    // How a synchronous write treats the file open mode.
    enum class ModeUse : bool {
        Honoured,   // as a file stream opened with the mode would
        WholeFile,  // ignored: the write replaces the whole file
    };

    void Delete(const std::string& pathToFile) final;
    bool IsFileExist(const std::string& pathToFile) final;
    void ReadEntity(const std::string& pathToFile, const EntityCodec& codec, void* entity) final;
    void WriteEntity(const std::string& pathToFile, const EntityCodec& codec, const void* entity,
                     platform::FileMode mode) final;
    std::string FilePath(const std::string& pathToFile) const final;

protected:
    FileSave(std::string_view fileFormat, ModeUse modeUse)
        : _fileFormat(fileFormat), _modeUse(modeUse) {}

private:
    const std::string_view _fileFormat;
    const ModeUse _modeUse;
};

}  // namespace framework
