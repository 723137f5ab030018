#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/EnumNames.h"

namespace platform {

// How a file is opened for writing, with the runtime's numbering.
enum class FileMode : std::uint8_t {
    CreateNew = 1,     // fails when the file exists
    Create = 2,        // creates the file or empties an existing one
    Open = 3,          // fails when the file is missing; overwrites from the start
    OpenOrCreate = 4,  // overwrites from the start, creating the file when missing
    Truncate = 5,      // fails when the file is missing; empties it
    Append = 6,        // writes after the existing content, creating the file when missing
};

template <>
struct EnumNames<FileMode> {
    static constexpr std::array<std::pair<FileMode, std::string_view>, 6> entries{{
        {FileMode::CreateNew, "CreateNew"},
        {FileMode::Create, "Create"},
        {FileMode::Open, "Open"},
        {FileMode::OpenOrCreate, "OpenOrCreate"},
        {FileMode::Truncate, "Truncate"},
        {FileMode::Append, "Append"},
    }};
};

// Whole-file input and output. Every write goes to a temporary file in the same
// folder, which is flushed and then renamed over the target, so an interrupted
// or failed write leaves the previous content whole. No folder is created.
// Failures raise FileNotFoundException, DirectoryNotFoundException or
// IOException with the runtime's texts ("Could not find file '...'.").
class File {
public:
    // A file (not a folder) exists at the path.
    static bool Exists(const std::filesystem::path& path);

    static std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path);

    // Creates the file or replaces its whole content.
    static void WriteAllBytes(const std::filesystem::path& path,
                              std::span<const std::uint8_t> bytes);
    // As WriteAllBytes, but the file is open to its owner only, whatever its mode was.
    static void WriteAllBytesPrivately(const std::filesystem::path& path,
                                       std::span<const std::uint8_t> bytes);

    // Leaves the file as a stream opened with `mode` and given `bytes` would:
    // Open and OpenOrCreate keep the tail of a longer older content, Append adds
    // after it; the change itself is atomic as above.
    static void Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                      FileMode mode);

    // A missing file (or folder) is no error.
    static void Delete(const std::filesystem::path& path);

    // Removes, in `folder` and below, the temporary files of writes that an
    // earlier process did not finish (it was killed mid-write). Temporary files
    // of this process's own writes are left alone. A missing folder is no error.
    static void SweepTemporaryFiles(const std::filesystem::path& folder);
};

}  // namespace platform
