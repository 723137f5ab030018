#include "platform/core/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include <fmt/format.h>

#include "platform/core/Exception.h"
#include "platform/core/FileDescriptor.h"

namespace platform {

namespace {

[[noreturn]] void ThrowMissingFolder(const std::filesystem::path& path) {
    throw DirectoryNotFoundException(
        fmt::format("Could not find a part of the path '{}'.", path.string()));
}

[[noreturn]] void ThrowMissingFile(const std::filesystem::path& path) {
    throw FileNotFoundException(fmt::format("Could not find file '{}'.", path.string()));
}

[[noreturn]] void ThrowError(int error, const std::filesystem::path& path) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        ThrowMissingFolder(path);
    case EEXIST:
        throw IOException(fmt::format("The file '{}' already exists.", path.string()));
    case EACCES:
    case EPERM:
    case EISDIR:
        throw IOException(fmt::format("Access to the path '{}' is denied.", path.string()));
    default:
        throw IOException(fmt::format("{}: '{}'", std::strerror(error), path.string()));
    }
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    auto folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// The file's status; none when nothing is there. A folder is refused.
std::optional<struct stat> StatFile(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        ThrowError(errno, path);
    }
    if (S_ISDIR(info.st_mode)) ThrowError(EISDIR, path);
    return info;
}

constexpr std::string_view TemporaryMark = ".tmp-";
constexpr std::size_t SuffixLength = 16;

// When this process began, as far as its temporary files can tell.
const std::filesystem::file_time_type ProcessStart = std::filesystem::file_time_type::clock::now();

// ".<name>.tmp-<16 hex digits>", as ReplaceAtomically names them.
bool IsTemporaryName(std::string_view name) {
    if (name.size() < 1 + TemporaryMark.size() + SuffixLength || name.front() != '.') return false;
    const auto suffix = name.substr(name.size() - SuffixLength);
    const auto mark = name.substr(name.size() - SuffixLength - TemporaryMark.size(), TemporaryMark.size());
    return mark == TemporaryMark &&
           std::all_of(suffix.begin(), suffix.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string RandomSuffix() {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    return fmt::format("{:016x}", generator());
}

void WriteFully(int fd, std::span<const std::uint8_t> bytes, const std::filesystem::path& path) {
    for (std::size_t written = 0; written < bytes.size();) {
        const auto n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowError(errno, path);
        }
        written += static_cast<std::size_t>(n);
    }
}

// Moves the temporary file onto the target; with `keepExisting` it fails when
// the target exists instead of replacing it.
void Publish(const std::filesystem::path& temporary, const std::filesystem::path& path,
             bool keepExisting) {
    if (!keepExisting) {
        if (::rename(temporary.c_str(), path.c_str()) != 0) ThrowError(errno, path);
        return;
    }
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
        return;
    if (errno != EINVAL && errno != ENOSYS) ThrowError(errno, path);
    // File systems without the flag: a hard link fails just as atomically on an existing name.
    if (::link(temporary.c_str(), path.c_str()) != 0) ThrowError(errno, path);
    ::unlink(temporary.c_str());
}

void ReplaceAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> content,
                       bool keepExisting, std::optional<mode_t> permissions) {
    const auto folder = FolderOf(path);
    const auto name = path.filename().string();
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = folder / ("." + name + std::string(TemporaryMark) + RandomSuffix());
        // Created as a new file would be, so the process's umask applies.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 16)) ThrowError(errno, path);
    }
    FileDescriptor file(fd);
    try {
        if (permissions && ::fchmod(fd, *permissions) != 0) ThrowError(errno, path);
        WriteFully(fd, content, path);
        if (::fsync(fd) != 0) ThrowError(errno, path);
        if (file.Close() != 0) ThrowError(errno, path);
        Publish(temporary, path, keepExisting);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // Makes the rename itself durable.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace

bool File::Exists(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::vector<std::uint8_t> File::ReadAllBytes(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT && std::filesystem::is_directory(FolderOf(path)))
            ThrowMissingFile(path);
        ThrowError(errno, path);
    }
    FileDescriptor file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) ThrowError(errno, path);
    if (S_ISDIR(info.st_mode)) ThrowError(EISDIR, path);

    std::vector<std::uint8_t> bytes;
    if (info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[64 * 1024];
    for (;;) {
        const auto n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowError(errno, path);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

void File::WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    Write(path, bytes, FileMode::Create);
}

void File::WriteAllBytesPrivately(const std::filesystem::path& path,
                                  std::span<const std::uint8_t> bytes) {
    ReplaceAtomically(path, bytes, false, mode_t(0600));
}

void File::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                 FileMode mode) {
    const auto existing = StatFile(path);
    const bool mustExist = mode == FileMode::Open || mode == FileMode::Truncate;
    if (mustExist && !existing) {
        if (std::filesystem::is_directory(FolderOf(path))) ThrowMissingFile(path);
        ThrowMissingFolder(path);
    }
    if (mode == FileMode::CreateNew && existing) ThrowError(EEXIST, path);
    const std::optional<mode_t> permissions =
        existing ? std::optional<mode_t>(existing->st_mode & 07777) : std::nullopt;

    const bool keepsOld =
        existing && (mode == FileMode::Open || mode == FileMode::OpenOrCreate ||
                     mode == FileMode::Append);
    if (!keepsOld) {
        ReplaceAtomically(path, bytes, mode == FileMode::CreateNew, permissions);
        return;
    }
    auto content = ReadAllBytes(path);
    if (mode == FileMode::Append) {
        content.insert(content.end(), bytes.begin(), bytes.end());
    } else {
        if (content.size() < bytes.size()) content.resize(bytes.size());
        std::copy(bytes.begin(), bytes.end(), content.begin());
    }
    ReplaceAtomically(path, content, false, permissions);
}

void File::Delete(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) == 0) return;
    if (errno == ENOENT || errno == ENOTDIR) return;
    ThrowError(errno, path);
}

void File::SweepTemporaryFiles(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const auto& entry = *it;
        std::error_code ignored;
        if (!entry.is_regular_file(ignored) || !IsTemporaryName(entry.path().filename().string()))
            continue;
        const auto written = entry.last_write_time(ignored);
        if (!ignored && written < ProcessStart) fs::remove(entry.path(), ignored);
    }
}

}  // namespace platform
