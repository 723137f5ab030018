#include "hub/hosting/WebRoot.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace hub {

namespace {

namespace fs = std::filesystem;

// Non-blocking so that a named pipe in the folder cannot hold a connection.
constexpr int FileFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

fs::path WithoutTrailingSeparator(fs::path path) {
    if (path.has_relative_path() && path.filename().empty()) return path.parent_path();
    return path;
}

int OpenAt2(int directory, const char* path, std::uint64_t resolve) {
    open_how how{};
    how.flags = FileFlags;
    how.resolve = resolve;
    return static_cast<int>(syscall(SYS_openat2, directory, path, &how, sizeof how));
}

bool KernelHasOpenAt2() {
    const int probe = OpenAt2(AT_FDCWD, "/", 0);
    if (probe >= 0) close(probe);
    return !(probe < 0 && errno == ENOSYS);
}

std::optional<WebRootFile> RegularFile(platform::FileDescriptor descriptor) {
    struct stat info {};
    if (descriptor.Get() < 0 || fstat(descriptor.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return WebRootFile{std::move(descriptor), static_cast<std::size_t>(info.st_size)};
}

}  // namespace

WebRoot::WebRoot(const fs::path& root)
    : WebRoot(root, KernelHasOpenAt2() ? Containment::Kernel : Containment::Paths) {}

WebRoot::WebRoot(const fs::path& root, Containment containment) : containment_(containment) {
    std::error_code error;
    absoluteRoot_ = fs::absolute(root, error).lexically_normal();
    if (error) return;
    if (auto canonical = fs::canonical(absoluteRoot_, error); !error) canonicalRoot_ = std::move(canonical);
    if (containment_ == Containment::Kernel)
        rootDescriptor_ = platform::FileDescriptor(open(absoluteRoot_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

bool WebRoot::IsInsideRoot(const fs::path& path, const fs::path& root) {
    const fs::path base = WithoutTrailingSeparator(root);
    auto pathIt = path.begin();
    for (auto rootIt = base.begin(); rootIt != base.end(); ++rootIt, ++pathIt)
        if (pathIt == path.end() || *pathIt != *rootIt) return false;
    return true;
}

fs::path WebRoot::Requested(std::string_view target) const {
    const std::size_t start = std::min(target.find_first_not_of('/'), target.size());
    return (absoluteRoot_ / target.substr(start)).lexically_normal();
}

std::optional<WebRootFile> WebRoot::Open(const fs::path& requested) const {
    if (absoluteRoot_.empty() || requested.native().find('\0') != std::string::npos ||
        !IsInsideRoot(requested, absoluteRoot_))
        return std::nullopt;
    if (containment_ == Containment::Paths) return OpenResolved(requested);
    return OpenBeneath(requested.lexically_relative(absoluteRoot_));
}

std::optional<WebRootFile> WebRoot::OpenBeneath(const fs::path& relative) const {
    if (rootDescriptor_.Get() < 0) return std::nullopt;
    platform::FileDescriptor file(OpenAt2(rootDescriptor_.Get(), relative.c_str(), RESOLVE_BENEATH));
    // The kernel refuses every absolute link; one that points back inside the
    // root is still served, as the path check allows it.
    if (file.Get() < 0 && errno == EXDEV) return OpenResolved(absoluteRoot_ / relative);
    return RegularFile(std::move(file));
}

std::optional<WebRootFile> WebRoot::OpenResolved(const fs::path& requested) const {
    if (!canonicalRoot_) return std::nullopt;
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(requested, error);
    if (error || !IsInsideRoot(resolved, *canonicalRoot_)) return std::nullopt;
    return RegularFile(platform::FileDescriptor(open(resolved.c_str(), FileFlags)));
}

}  // namespace hub
