#include "hub/localgames/ZipArchiveExtractor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <zip.h>

#include "platform/core/Exception.h"
#include "platform/core/FileDescriptor.h"

namespace hub {

namespace {

namespace fs = std::filesystem;

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using EntryFile = std::unique_ptr<zip_file_t, EntryCloser>;

struct Entry {
    zip_uint64_t index;
    std::string name;
    fs::path path;  // below the target; empty for the target itself
    bool directory;
    zip_uint64_t size;
};

constexpr std::size_t BufferSize = std::size_t{1} << 20;

Archive Open(const fs::path& zipFile) {
    int code = 0;
    zip_t* archive = zip_open(zipFile.c_str(), ZIP_RDONLY, &code);
    if (archive != nullptr) return Archive(archive);
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (code == ZIP_ER_NOENT)
        throw platform::FileNotFoundException("Zip file not found: " + zipFile.string());
    throw platform::IOException(
        fmt::format("Cannot open zip archive {}: {}", zipFile.string(), reason));
}

bool IsSymbolicLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Every entry, checked, before anything is written.
std::vector<Entry> ListEntries(zip_t* archive, const fs::path& zipFile,
                               std::int64_t maxUnpackedBytes) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    zip_uint64_t total = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE))
            throw platform::IOException(fmt::format("Cannot read entry {} of zip archive {}: {}",
                                                    index, zipFile.string(),
                                                    zip_strerror(archive)));
        std::string name = stat.name;
        if (IsSymbolicLink(archive, index))
            throw platform::IOException(
                fmt::format("Zip entry \"{}\" is a symbolic link: {}", name, zipFile.string()));
        auto path = ZipArchiveExtractor::ContainedEntryPath(name);
        if (!path)
            throw platform::IOException(
                fmt::format("Zip entry \"{}\" would be written outside the target folder: {}",
                            name, zipFile.string()));
        const bool directory = !name.empty() && (name.back() == '/' || name.back() == '\\');
        total += stat.size;
        if (stat.size > static_cast<zip_uint64_t>(maxUnpackedBytes) ||
            total > static_cast<zip_uint64_t>(maxUnpackedBytes))
            throw platform::IOException(
                fmt::format("Zip archive {} unpacks to more than the limit of {} bytes",
                            zipFile.string(), maxUnpackedBytes));
        entries.push_back({index, std::move(name), std::move(*path), directory, stat.size});
    }
    return entries;
}

[[noreturn]] void ThrowErrno(std::string_view what, const fs::path& path) {
    throw platform::IOException(
        fmt::format("{} {}: {}", what, path.string(), std::strerror(errno)));
}

void WriteAll(int fd, const char* data, std::size_t length, const fs::path& path) {
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("Cannot write", path);
        }
        data += written;
        length -= static_cast<std::size_t>(written);
    }
}

void ExtractFile(zip_t* archive, const Entry& entry, const fs::path& destination,
                 std::vector<char>& buffer, const platform::CancellationToken& token) {
    EntryFile source(zip_fopen_index(archive, entry.index, 0));
    if (!source)
        throw platform::IOException(fmt::format("Cannot open zip entry \"{}\": {}", entry.name,
                                                zip_strerror(archive)));
    platform::FileDescriptor out(::open(destination.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                          0644));
    if (out.Get() < 0) ThrowErrno("Cannot create", destination);

    zip_uint64_t written = 0;
    for (;;) {
        token.ThrowIfCancellationRequested();
        const zip_int64_t read = zip_fread(source.get(), buffer.data(), buffer.size());
        if (read < 0)
            throw platform::IOException(fmt::format("Cannot unpack zip entry \"{}\": {}",
                                                    entry.name, zip_file_strerror(source.get())));
        if (read == 0) break;
        written += static_cast<zip_uint64_t>(read);
        if (written > entry.size)
            throw platform::IOException(
                fmt::format("Zip entry \"{}\" is larger than it declares", entry.name));
        WriteAll(out.Get(), buffer.data(), static_cast<std::size_t>(read), destination);
    }
    if (out.Close() != 0) ThrowErrno("Cannot write", destination);
}

void ExtractAll(zip_t* archive, const std::vector<Entry>& entries, const fs::path& root,
                const platform::CancellationToken& token) {
    std::vector<char> buffer(BufferSize);
    for (const auto& entry : entries) {
        token.ThrowIfCancellationRequested();
        const auto destination = root / entry.path;
        if (entry.directory) {
            fs::create_directories(destination);
            continue;
        }
        if (entry.path.empty())
            throw platform::IOException(
                fmt::format("Zip entry \"{}\" names no file", entry.name));
        fs::create_directories(destination.parent_path());
        ExtractFile(archive, entry, destination, buffer, token);
    }
}

}  // namespace

std::optional<fs::path> ZipArchiveExtractor::ContainedEntryPath(std::string_view entryName) {
    std::string name(entryName);
    for (auto& c : name)
        if (c == '\\') c = '/';
    if (name.empty() || name.front() == '/') return std::nullopt;
    // "C:..." would be rooted on the systems that wrote it.
    if (name.size() >= 2 && name[1] == ':' &&
        ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z')))
        return std::nullopt;

    fs::path path;
    std::size_t start = 0;
    while (start <= name.size()) {
        auto end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string_view part(name.data() + start, end - start);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") path /= std::string(part);
        start = end + 1;
    }
    return path;
}

fs::path ZipArchiveExtractor::StagingFolderFor(const fs::path& target) {
    auto plain = target;
    if (!plain.has_filename()) plain = plain.parent_path();
    return plain.parent_path() / (std::string(StagingPrefix) + plain.filename().string());
}

void ZipArchiveExtractor::ExtractToNewDirectory(const fs::path& zipFile, const fs::path& target,
                                                std::int64_t maxUnpackedBytes,
                                                const platform::CancellationToken& token) {
    const auto archive = Open(zipFile);
    const auto entries = ListEntries(archive.get(), zipFile, maxUnpackedBytes);

    const auto staging = StagingFolderFor(target);
    const auto removeStaging = [&staging] {
        std::error_code ignored;
        fs::remove_all(staging, ignored);
    };
    try {
        fs::remove_all(staging);
        fs::create_directories(staging);
        ExtractAll(archive.get(), entries, staging, token);
        fs::rename(staging, target);
    } catch (const fs::filesystem_error& e) {
        removeStaging();
        throw platform::IOException(e.what());
    } catch (...) {
        removeStaging();
        throw;
    }
}

}  // namespace hub
