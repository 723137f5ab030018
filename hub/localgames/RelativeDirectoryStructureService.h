#pragma once

#include <cstdint>
#include <string>

#include "hub/localgames/IRelativeDirectoryStructureService.h"
#include "hub/localgames/ZipArchiveExtractor.h"

namespace hub {

class RelativeDirectoryStructureService final : public IRelativeDirectoryStructureService {
public:
    // maxUnpackedBytes: archives that declare more are refused before unpacking.
    explicit RelativeDirectoryStructureService(
        std::int64_t maxUnpackedBytes = ZipArchiveExtractor::DefaultMaxUnpackedBytes);

    bool Has(const std::string& relativePath) override;
    void Create(const std::string& relativePath) override;
    void Delete(const std::string& relativePath) override;
    void ExtractAndDeleteZip(const std::string& zipAbsolutePath, const std::string& to,
                             const platform::CancellationToken& token = {}) override;
    std::int64_t GetDirectorySize(const std::string& relativePath) override;
    std::string GetAbsolutePath(const std::string& relativePath) override;

    std::int64_t MaxUnpackedBytes() const { return maxUnpackedBytes_; }

private:
    std::int64_t maxUnpackedBytes_;
};

}  // namespace hub
