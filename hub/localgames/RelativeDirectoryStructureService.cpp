#include "hub/localgames/RelativeDirectoryStructureService.h"

#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "hub/localgames/CachedGameExceptions.h"
#include "hub/localgames/GameFolderMoves.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"

namespace hub {

namespace fs = std::filesystem;

namespace {

// Errors of the file system reach callers as the system's own IO errors.
template <typename Action>
auto Guarded(Action action) {
    try {
        return action();
    } catch (const fs::filesystem_error& e) {
        throw platform::IOException(e.what());
    }
}

}  // namespace

RelativeDirectoryStructureService::RelativeDirectoryStructureService(std::int64_t maxUnpackedBytes)
    : maxUnpackedBytes_(maxUnpackedBytes) {}

std::string RelativeDirectoryStructureService::GetAbsolutePath(const std::string& relativePath) {
    const fs::path relative(relativePath);
    if (relative.has_root_name() || relative.has_root_directory())
        throw platform::ArgumentException(
            "Path must be relative to the persistent data folder: " + relativePath,
            "relativePath");
    for (const auto& part : relative)
        if (part == "..")
            throw platform::ArgumentException(
                "Path may not leave the persistent data folder: " + relativePath, "relativePath");
    const auto root = platform::Application::PersistentDataPath();
    if (relativePath.empty()) return root.string();
    return (root / relative).string();
}

bool RelativeDirectoryStructureService::Has(const std::string& relativePath) {
    std::error_code error;
    return fs::is_directory(GetAbsolutePath(relativePath), error);
}

void RelativeDirectoryStructureService::Create(const std::string& relativePath) {
    const auto path = GetAbsolutePath(relativePath);
    if (Has(relativePath))
        throw platform::ArgumentOutOfRangeException("relativePath",
                                                    "Directory already exists " + relativePath);
    Guarded([&] { return fs::create_directories(path); });
}

void RelativeDirectoryStructureService::Delete(const std::string& relativePath) {
    const auto path = GetAbsolutePath(relativePath);
    if (!Has(relativePath)) throw platform::DirectoryNotFoundException(relativePath);
    Guarded([&] { GameFolderMoves::Remove(path); });
}

void RelativeDirectoryStructureService::ExtractAndDeleteZip(const std::string& zipAbsolutePath,
                                                            const std::string& to,
                                                            const platform::CancellationToken& token) {
    const auto paths = fmt::format("source={};path={}", zipAbsolutePath, to);
    if (to.empty()) throw ExtractInsideFolderPath(paths);
    if (zipAbsolutePath.empty()) throw ZipSourcePathException(paths);
    const auto target = GetAbsolutePath(to);
    if (Has(to))
        throw platform::ArgumentOutOfRangeException("to", "Directory already exists " + target);
    ZipArchiveExtractor::ExtractToNewDirectory(zipAbsolutePath, target, maxUnpackedBytes_, token);
    Guarded([&] { return fs::remove(zipAbsolutePath); });
}

std::int64_t RelativeDirectoryStructureService::GetDirectorySize(const std::string& relativePath) {
    const auto path = GetAbsolutePath(relativePath);
    if (!Has(relativePath)) throw platform::DirectoryNotFoundException(relativePath);
    return Guarded([&] {
        std::int64_t total = 0;
        for (const auto& entry : fs::recursive_directory_iterator(path))
            if (entry.is_regular_file() && !entry.is_symlink())
                total += static_cast<std::int64_t>(entry.file_size());
        return total;
    });
}

}  // namespace hub
