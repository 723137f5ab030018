#include "hub/localgames/GameFolderMoves.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "hub/localgames/CacheWorker.h"
#include "hub/localgames/ZipArchiveExtractor.h"
#include "platform/core/Exception.h"

namespace hub {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view IncomingPrefix = ".incoming-";
constexpr std::string_view RemovingPrefix = ".removing-";

fs::path Plain(const fs::path& folder) { return folder.has_filename() ? folder : folder.parent_path(); }

fs::path SetAsideFolderFor(const fs::path& folder) {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    const auto plain = Plain(folder);
    return plain.parent_path() / fmt::format("{}{}-{:016x}", RemovingPrefix,
                                             plain.filename().string(), generator());
}

[[noreturn]] void ThrowMove(std::string_view what, const fs::path& from, const fs::path& to,
                            int error) {
    throw platform::IOException(fmt::format("Cannot {} {} to {}: {}", what, from.string(),
                                            to.string(), std::strerror(error)));
}

void Rename(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) ThrowMove("move", from, to, errno);
}

// Makes the renames in `folder` durable.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A folder's fsync takes milliseconds: not a frame's time.
void SyncFolderLater(const fs::path& folder) {
    CacheWorker().Run([folder] { SyncFolder(folder); });
}

}  // namespace

fs::path GameFolderMoves::IncomingFolderFor(const fs::path& folder) {
    const auto plain = Plain(folder);
    return plain.parent_path() / (std::string(IncomingPrefix) + plain.filename().string());
}

void GameFolderMoves::Remove(const fs::path& folder) {
    const auto aside = SetAsideFolderFor(folder);
    Rename(folder, aside);
    // A build's files take tens of milliseconds to delete: not a frame's time.
    CacheWorker().Run([aside] {
        SyncFolder(aside.parent_path());
        std::error_code error;
        fs::remove_all(aside, error);
    });
}

std::optional<fs::path> GameFolderMoves::SwapIn(const fs::path& incoming, const fs::path& folder) {
    std::error_code error;
    if (!fs::exists(folder, error)) {
        Rename(incoming, folder);
        SyncFolderLater(Plain(folder).parent_path());
        return std::nullopt;
    }
    if (::renameat2(AT_FDCWD, incoming.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) == 0) {
        SyncFolderLater(Plain(folder).parent_path());
        // The old content now sits where the new one was assembled.
        return incoming;
    }
    if (errno != EINVAL && errno != ENOSYS) ThrowMove("swap", incoming, folder, errno);
    const auto aside = SetAsideFolderFor(folder);
    Rename(folder, aside);
    if (::rename(incoming.c_str(), folder.c_str()) != 0) {
        const int failure = errno;
        ::rename(aside.c_str(), folder.c_str());
        ThrowMove("move", incoming, folder, failure);
    }
    SyncFolderLater(Plain(folder).parent_path());
    return aside;
}

void GameFolderMoves::SweepLeftovers(const fs::path& root) {
    std::error_code error;
    for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (!IsLeftoverName(it->path().filename().string())) continue;
        std::error_code ignored;
        fs::remove_all(it->path(), ignored);
    }
}

bool GameFolderMoves::IsLeftoverName(std::string_view name) {
    for (const auto prefix : {IncomingPrefix, RemovingPrefix, ZipArchiveExtractor::StagingPrefix})
        if (name.starts_with(prefix)) return true;
    return false;
}

}  // namespace hub
