#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace framework {

// The folder work of a file repository, apart from its entity type. A
// repository deletes files of its folder, so the folder must be its own.
class RepositoryFolder {
public:
    // The folder's path ending with "/", so that file paths made by appending a
    // name lie inside it. A path without that ending is warned about ("Possibly
    // specified path. Path: " + path) and given it. ArgumentNullException for an
    // empty path; ArgumentException for the persistent data folder or a folder
    // holding it, which are shared with the rest of the app.
    static std::string DedicatedPath(std::string_view path);

    // Creates a missing folder (and its parents). Otherwise, with
    // `deleteForeignFiles`, deletes each file directly in the folder whose name
    // does not contain `typeName`; links are deleted, never followed, and
    // subfolders are left alone. ArgumentException when a file cannot be deleted.
    static void Prepare(const std::string& folder, std::string_view typeName,
                        bool deleteForeignFiles);

    // The names of the entries directly in the folder that are not folders.
    static std::vector<std::string> FileNames(const std::string& folder);

    // How Prepare deletes a file: std::filesystem::remove unless replaced (none:
    // back to it). Replaceable because no file is beyond the reach of root, so a
    // file that cannot be deleted can only be stood for.
    using FileRemover = std::function<void(const std::filesystem::path& file, std::error_code& error)>;
    static void SetFileRemover(FileRemover remover);
};

}  // namespace framework
