#pragma once

#include <cstdint>
#include <string>

#include "platform/tasks/CancellationToken.h"

namespace hub {

// Folder work under the persistent data folder. Every path argument is relative to
// that folder unless said otherwise; a relative path that is rooted or has a ".."
// part is refused with ArgumentException before anything is touched.
class IRelativeDirectoryStructureService {
public:
    virtual ~IRelativeDirectoryStructureService() = default;

    virtual bool Has(const std::string& relativePath) = 0;
    // ArgumentOutOfRangeException when the folder exists already.
    virtual void Create(const std::string& relativePath) = 0;
    // Deletes the folder with everything under it, renaming it aside first so it
    // is never seen half deleted; DirectoryNotFoundException (the relative path
    // as message) when it does not exist.
    virtual void Delete(const std::string& relativePath) = 0;
    // Unpacks the zip into the folder `to`, which must not exist yet, then
    // deletes the zip file. A cancelled token stops the unpacking (the zip stays).
    virtual void ExtractAndDeleteZip(const std::string& zipAbsolutePath, const std::string& to,
                                     const platform::CancellationToken& token = {}) = 0;
    // Total length in bytes of the files in the folder and its subfolders.
    virtual std::int64_t GetDirectorySize(const std::string& relativePath) = 0;
    virtual std::string GetAbsolutePath(const std::string& relativePath) = 0;
};

}  // namespace hub
