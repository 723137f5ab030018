#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/tasks/CancellationToken.h"

namespace hub {

// Unpacks zip archives (libzip) so that nothing lands outside the target folder
// and the target appears complete or not at all.
class ZipArchiveExtractor {
public:
    ZipArchiveExtractor() = delete;

    static constexpr std::int64_t DefaultMaxUnpackedBytes = std::int64_t{1} << 30;
    // Names the sibling folder a target is assembled in.
    static constexpr std::string_view StagingPrefix = ".unpacking-";

    // Unpacks every entry, with its inner folders, into `target`, which must not
    // exist yet. The entries go into a staging sibling folder first, which is
    // renamed to `target` once all of them are written; on failure the staging
    // folder is removed and `target` is not created. Before anything is written,
    // the archive is refused (IOException) when an entry is a symbolic link or its
    // path would leave the target (a ".." part, an absolute path, a drive prefix),
    // or when the sizes its entries declare add up to more than maxUnpackedBytes.
    // An entry that inflates beyond its declared size or fails its checksum fails
    // the unpacking too. A missing archive: FileNotFoundException. A cancelled
    // token stops the unpacking between two blocks of data
    // (OperationCanceledException), and the staging folder is removed.
    static void ExtractToNewDirectory(const std::filesystem::path& zipFile,
                                      const std::filesystem::path& target,
                                      std::int64_t maxUnpackedBytes = DefaultMaxUnpackedBytes,
                                      const platform::CancellationToken& token = {});

    // Where `target` is assembled while it is being unpacked.
    static std::filesystem::path StagingFolderFor(const std::filesystem::path& target);

    // The entry's path below the target ('\' read as '/', "." and empty parts
    // dropped), or none when it would leave the target.
    static std::optional<std::filesystem::path> ContainedEntryPath(std::string_view entryName);
};

}  // namespace hub
