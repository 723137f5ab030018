#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/core/FileDescriptor.h"

namespace hub {

// An open regular file of the served root.
struct WebRootFile {
    platform::FileDescriptor descriptor;
    std::size_t size = 0;
};

// The served root folder, resolved once, and the files that requests name in
// it. A target is joined to the root (its leading "/" characters removed) and
// normalised; a path that leaves the root, by ".." segments or through a
// symbolic link, or that names no regular file, opens nothing.
//
// Containment is checked by the kernel in one openat2(RESOLVE_BENEATH) call
// relative to the root's descriptor; where the kernel lacks it (and for the
// rare path that the kernel refuses as leaving the root, such as an absolute
// link), by resolving the file's links and comparing it with the root's
// resolved path.
class WebRoot {
public:
    enum class Containment : std::uint8_t { Kernel, Paths };

    // Kernel containment when the kernel has it.
    explicit WebRoot(const std::filesystem::path& root);
    WebRoot(const std::filesystem::path& root, Containment containment);
    WebRoot(const WebRoot&) = delete;
    WebRoot& operator=(const WebRoot&) = delete;

    Containment InUse() const { return containment_; }

    // The target joined to the root and normalised, as the server reports it.
    std::filesystem::path Requested(std::string_view target) const;
    // The file at a path that Requested gave.
    std::optional<WebRootFile> Open(const std::filesystem::path& requested) const;

    // Whether the path equals the root or lies below it, compared component by
    // component (so "/root2" is not inside "/root"). Both paths must be normalised.
    static bool IsInsideRoot(const std::filesystem::path& path, const std::filesystem::path& root);

private:
    std::optional<WebRootFile> OpenBeneath(const std::filesystem::path& relative) const;
    std::optional<WebRootFile> OpenResolved(const std::filesystem::path& requested) const;

    Containment containment_;
    std::filesystem::path absoluteRoot_;
    // Set when the root exists: its descriptor for the kernel's check, its
    // resolved path for the path check.
    platform::FileDescriptor rootDescriptor_{-1};
    std::optional<std::filesystem::path> canonicalRoot_;
};

}  // namespace hub
