#include "hub/hosting/WebRootFile.h"

#include <algorithm>

namespace hub {

namespace {

namespace fs = std::filesystem;

fs::path WithoutTrailingSeparator(fs::path path) {
    if (path.has_relative_path() && path.filename().empty()) return path.parent_path();
    return path;
}

}  // namespace

bool IsInsideRoot(const fs::path& path, const fs::path& root) {
    const fs::path base = WithoutTrailingSeparator(root);
    auto pathIt = path.begin();
    for (auto rootIt = base.begin(); rootIt != base.end(); ++rootIt, ++pathIt)
        if (pathIt == path.end() || *pathIt != *rootIt) return false;
    return true;
}

WebRootFile ResolveWebRootFile(const fs::path& root, std::string_view target) {
    const std::size_t start = std::min(target.find_first_not_of('/'), target.size());
    const std::string_view relative = target.substr(start);

    std::error_code error;
    const fs::path absoluteRoot = fs::absolute(root, error).lexically_normal();
    WebRootFile file{(absoluteRoot / relative).lexically_normal(), std::nullopt};
    if (error || relative.find('\0') != std::string_view::npos ||
        !IsInsideRoot(file.requested, absoluteRoot))
        return file;

    const fs::path canonicalRoot = fs::canonical(absoluteRoot, error);
    if (error) return file;
    fs::path resolved = fs::weakly_canonical(file.requested, error);
    if (error || !IsInsideRoot(resolved, canonicalRoot) || !fs::is_regular_file(resolved, error))
        return file;
    file.resolved = std::move(resolved);
    return file;
}

}  // namespace hub
