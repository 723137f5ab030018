#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace hub {

// The file a request target names under the served root.
struct WebRootFile {
    // The target joined to the root and normalised, as the server reports it.
    std::filesystem::path requested;
    // The same file with every link resolved; set only when it is a regular
    // file that lies inside the root.
    std::optional<std::filesystem::path> resolved;
};

// Joins the target (its leading "/" characters removed) to the root. A path
// that leaves the root, by ".." segments or through a symbolic link, or that
// names no regular file, has no resolved file.
WebRootFile ResolveWebRootFile(const std::filesystem::path& root, std::string_view target);

// Whether the path equals the root or lies below it, compared component by
// component (so "/root2" is not inside "/root"). Both paths must be normalised.
bool IsInsideRoot(const std::filesystem::path& path, const std::filesystem::path& root);

}  // namespace hub
