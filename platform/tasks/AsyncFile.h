#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/tasks/Task.h"

namespace platform {

// Whole-file input and output that does not block the caller: the work runs on
// one file worker thread, in the order it was asked for, and the task completes
// from there, so awaiting coroutines resume on the main thread. Errors are those
// of File (File.h) and fail the task; the calls themselves never throw.
class AsyncFile {
public:
    static Task<std::vector<std::uint8_t>> ReadAllBytesAsync(std::filesystem::path path);
    // Creates the file or replaces its whole content, atomically (File::WriteAllBytes).
    static Task<> WriteAllBytesAsync(std::filesystem::path path, std::vector<std::uint8_t> bytes);
};

}  // namespace platform
