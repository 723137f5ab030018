#include "platform/tasks/AsyncFile.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/core/File.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace platform {

namespace {

// One background thread that runs file jobs in order. It finishes the queued
// jobs before the process's statics go.
class FileWorker {
public:
    static FileWorker& Instance() {
        // The engine receives the completions, so it must outlive the worker.
        Engine::Instance();
        static FileWorker worker;
        return worker;
    }

    void Run(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

    ~FileWorker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

private:
    FileWorker() : thread_([this] { Loop(); }) {}

    void Loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            auto job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace

Task<std::vector<std::uint8_t>> AsyncFile::ReadAllBytesAsync(std::filesystem::path path) {
    TaskCompletionSource<std::vector<std::uint8_t>> completion;
    try {
        FileWorker::Instance().Run([completion, path = std::move(path)] {
            try {
                completion.TrySetResult(File::ReadAllBytes(path));
            } catch (...) {
                completion.TrySetException(std::current_exception());
            }
        });
    } catch (...) {
        completion.TrySetException(std::current_exception());
    }
    return completion.GetTask();
}

Task<> AsyncFile::WriteAllBytesAsync(std::filesystem::path path, std::vector<std::uint8_t> bytes) {
    TaskCompletionSource<> completion;
    try {
        FileWorker::Instance().Run([completion, path = std::move(path), bytes = std::move(bytes)] {
            try {
                File::WriteAllBytes(path, bytes);
                completion.TrySetResult();
            } catch (...) {
                completion.TrySetException(std::current_exception());
            }
        });
    } catch (...) {
        completion.TrySetException(std::current_exception());
    }
    return completion.GetTask();
}

}  // namespace platform
