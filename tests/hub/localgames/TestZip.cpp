#include "tests/hub/localgames/TestZip.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <zip.h>

namespace localgamestest {

namespace {

[[noreturn]] void Fail(zip_t* archive, const std::string& what) {
    const std::string reason = archive != nullptr ? zip_strerror(archive) : "";
    if (archive != nullptr) zip_discard(archive);
    throw std::runtime_error("test zip: " + what + ": " + reason);
}

}  // namespace

void WriteZip(const std::filesystem::path& zip, const std::vector<ZipEntry>& entries) {
    int code = 0;
    zip_t* archive = zip_open(zip.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive == nullptr) throw std::runtime_error("test zip: cannot create " + zip.string());
    for (const auto& entry : entries) {
        if (entry.kind == ZipEntry::Kind::Directory) {
            if (zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8) < 0)
                Fail(archive, "directory " + entry.name);
            continue;
        }
        // The entries outlive zip_close, so the buffers need not be copied.
        zip_source_t* source =
            zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        if (source == nullptr) Fail(archive, "source " + entry.name);
        const zip_int64_t index =
            zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            Fail(archive, "file " + entry.name);
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
        if (entry.kind == ZipEntry::Kind::SymbolicLink &&
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0,
                                             ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16) != 0)
            Fail(archive, "link " + entry.name);
    }
    if (zip_close(archive) != 0) Fail(archive, "close " + zip.string());
}

std::vector<ZipEntry> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> paths;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder))
        paths.push_back(item.path());
    std::sort(paths.begin(), paths.end());
    std::vector<ZipEntry> entries;
    for (const auto& path : paths) {
        const auto name = std::filesystem::relative(path, folder).generic_string();
        if (std::filesystem::is_directory(path)) {
            entries.push_back(ZipEntry::Directory(name + "/"));
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        entries.push_back(ZipEntry::File(
            name, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())));
    }
    return entries;
}

void ZipFolder(const std::filesystem::path& folder, const std::filesystem::path& zip) {
    WriteZip(zip, FolderEntries(folder));
}

}  // namespace localgamestest
