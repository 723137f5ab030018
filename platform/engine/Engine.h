#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/FrameLoop.h"

namespace platform {

// The engine's main loop: one main thread runs RunFrame over and over.
// A frame begins the time step, drains work posted from other threads, runs the
// frame-loop phases and ends with the end-of-frame work (deferred destruction).
class Engine {
public:
    static Engine& Instance();

    FrameLoop& Loop() { return loop_; }

    // Runs the start hooks of the three load stages; `loadFirstScene` runs
    // between the second and the third.
    void Start(const std::function<void()>& loadFirstScene = {});

    void RunFrame();

    // The thread that calls Start, Reset or RunFrame first becomes the main thread.
    bool IsMainThread() const;
    std::thread::id MainThreadId() const;

    // Thread-safe; the action runs on the main thread at the start of the next frame.
    void PostToMainThread(std::function<void()> action);
    // Main thread only; runs after the phases of the current frame.
    void RunAtEndOfFrame(std::function<void()> action);

    // Back to an empty loop, nothing pending, the calling thread as main thread.
    void Reset();

private:
    Engine();
    void DrainPosted();
    void DrainEndOfFrame();

    FrameLoop loop_;
    std::thread::id mainThread_;
    mutable std::mutex postedMutex_;
    std::deque<std::function<void()>> posted_;
    std::vector<std::function<void()>> endOfFrame_;
};

}  // namespace platform
