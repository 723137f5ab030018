#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace localgamestest {

// One entry of a zip made by a test; names are written exactly as given.
struct ZipEntry {
    enum class Kind { File, Directory, SymbolicLink };

    std::string name;
    std::string content;  // a link's target for SymbolicLink
    Kind kind = Kind::File;

    static ZipEntry File(std::string name, std::string content) {
        return {std::move(name), std::move(content), Kind::File};
    }
    static ZipEntry Directory(std::string name) { return {std::move(name), {}, Kind::Directory}; }
    static ZipEntry Link(std::string name, std::string target) {
        return {std::move(name), std::move(target), Kind::SymbolicLink};
    }
    // A file of `size` zero bytes (compresses to almost nothing).
    static ZipEntry Zeros(std::string name, std::size_t size) {
        return File(std::move(name), std::string(size, '\0'));
    }
};

// Writes a deflated zip archive with libzip.
void WriteZip(const std::filesystem::path& zip, const std::vector<ZipEntry>& entries);

// Every file and folder under `folder`, named relative to it with '/', sorted.
std::vector<ZipEntry> FolderEntries(const std::filesystem::path& folder);

void ZipFolder(const std::filesystem::path& folder, const std::filesystem::path& zip);

}  // namespace localgamestest
