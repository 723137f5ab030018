#include "platform/engine/Engine.h"

#include "platform/engine/StartHooks.h"
#include "platform/engine/Time.h"

namespace platform {

Engine& Engine::Instance() {
    static Engine engine;
    return engine;
}

Engine::Engine() : mainThread_(std::this_thread::get_id()) {}

void Engine::Start(const std::function<void()>& loadFirstScene) {
    mainThread_ = std::this_thread::get_id();
    StartHooks::Run(LoadStage::SubsystemRegistration);
    StartHooks::Run(LoadStage::BeforeSceneLoad);
    if (loadFirstScene) loadFirstScene();
    StartHooks::Run(LoadStage::AfterSceneLoad);
}

void Engine::RunFrame() {
    Time::BeginFrame();
    DrainPosted();
    loop_.Run();
    DrainEndOfFrame();
}

bool Engine::IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

std::thread::id Engine::MainThreadId() const { return mainThread_; }

void Engine::PostToMainThread(std::function<void()> action) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(action));
}

void Engine::RunAtEndOfFrame(std::function<void()> action) {
    endOfFrame_.push_back(std::move(action));
}

void Engine::Reset() {
    mainThread_ = std::this_thread::get_id();
    // Dropping steps and pending work runs destructors (coroutine frames among
    // them) that may post or add steps again: they find the fresh, empty engine.
    FrameLoop steps = std::move(loop_);
    loop_.Clear();
    std::deque<std::function<void()>> posted;
    {
        std::lock_guard lock(postedMutex_);
        posted.swap(posted_);
    }
    auto endOfFrame = std::move(endOfFrame_);
    endOfFrame_.clear();
    steps.Clear();
    posted.clear();
    endOfFrame.clear();
}

void Engine::DrainPosted() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(postedMutex_);
        batch.swap(posted_);
    }
    for (auto& action : batch) action();
}

void Engine::DrainEndOfFrame() {
    // Work queued while draining runs at the end of the next frame.
    auto batch = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (auto& action : batch) action();
}

}  // namespace platform
