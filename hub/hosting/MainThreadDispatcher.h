#pragma once

#include <functional>

namespace hub {

// Runs actions handed over from any thread on the main thread, once per frame,
// at the end of the engine's update phase.
class MainThreadDispatcher {
public:
    MainThreadDispatcher() = delete;

    static void RunOnMainThread(std::function<void()> action);

    // Start hooks: the reset at subsystem registration, the installation after
    // the first scene has loaded.
    static void ResetStatic();
    static void InitializeOnLoad();

private:
    static void Install();
    static void Drain();
};

}  // namespace hub
