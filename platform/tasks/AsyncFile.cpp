#include "platform/tasks/AsyncFile.h"

#include <utility>

#include "platform/core/File.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/BackgroundWorker.h"

namespace platform {

namespace {

// File jobs run in order on one thread, which finishes the queued jobs before
// the process's statics go.
BackgroundWorker& FileWorker() {
    // The engine receives the completions, so it must outlive the worker.
    Engine::Instance();
    static BackgroundWorker worker;
    return worker;
}

}  // namespace

Task<std::vector<std::uint8_t>> AsyncFile::ReadAllBytesAsync(std::filesystem::path path) {
    return FileWorker().RunAsync<std::vector<std::uint8_t>>(
        [path = std::move(path)] { return File::ReadAllBytes(path); });
}

Task<> AsyncFile::WriteAllBytesAsync(std::filesystem::path path, std::vector<std::uint8_t> bytes) {
    return FileWorker().RunAsync<void>(
        [path = std::move(path), bytes = std::move(bytes)] { File::WriteAllBytes(path, bytes); });
}

}  // namespace platform
