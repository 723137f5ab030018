#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

#include "platform/tasks/TaskCompletionSource.h"

namespace platform {

// One thread that runs jobs in the order they were given. It finishes the jobs
// still queued before it goes.
class BackgroundWorker {
public:
    BackgroundWorker();
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    void Run(std::function<void()> job);
    // Blocks until no job is queued or running (the completions of RunAsync still
    // reach their awaiters in a later frame).
    void WaitUntilIdle();

    // The job's result as a task completed from the worker thread, so awaiting
    // coroutines resume on the main thread. A job's failure fails the task.
    template <typename T>
    Task<T> RunAsync(std::function<T()> job) {
        TaskCompletionSource<T> completion;
        try {
            Run([completion, job = std::move(job)] {
                try {
                    if constexpr (std::is_void_v<T>) {
                        job();
                        completion.TrySetResult();
                    } else {
                        completion.TrySetResult(job());
                    }
                } catch (...) {
                    completion.TrySetException(std::current_exception());
                }
            });
        } catch (...) {
            completion.TrySetException(std::current_exception());
        }
        return completion.GetTask();
    }

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
