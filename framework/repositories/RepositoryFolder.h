#pragma once

#include <string>
#include <string_view>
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
};

}  // namespace framework
